#pragma once
// The items of a combo box's list, held compactly. A list of many thousands of items
// (a grid list of models) costs no allocation per item: an item that is a part of a
// text the program already holds (the list text it was read from) refers to that text,
// which the list keeps by sharing it; any other item stands in one buffer of the list's
// own. An item becomes a QString only when it is asked for.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <deque>

namespace velkor {

class Eintragsliste {
public:
    qsizetype size() const { return static_cast<qsizetype>(stücke_.size()); }
    bool isEmpty() const { return stücke_.empty(); }
    // The item at i (0 <= i < size()); the view lasts until the list changes.
    QStringView Ansicht(qsizetype i) const;
    QString Eintrag(qsizetype i) const { return Ansicht(i).toString(); }
    QStringList Alle() const;

    // Inserts the text before position stelle (size(): at the end).
    void Füge(qsizetype stelle, QStringView text);
    // Appends the part of quelle from anfang on, länge characters long. While the list
    // refers to that very text (or to none yet), the item refers to it too.
    void HängeTeilAn(const QString& quelle, qsizetype anfang, qsizetype länge);
    void Ersetze(qsizetype i, QStringView text);
    void Entferne(qsizetype i);
    void Leere();

private:
    // Where an item stands: in quelle_ or, with Eigen set in anfang, in eigen_.
    struct Stück {
        qsizetype anfang;
        qsizetype länge;
    };
    static constexpr qsizetype Eigen = qsizetype(1) << 62;
    Stück EigenesStück(QStringView text);
    // Drops the texts of removed or replaced items from eigen_ once they outweigh the rest.
    void RäumeAuf();

    QString quelle_;     // shared with the text the items were taken from
    QString eigen_;      // the texts of the other items, one after the other
    qsizetype eigenBelegt_ = 0;   // characters of eigen_ that items still use
    // In blocks that never move: a growing list copies none of its places.
    std::deque<Stück> stücke_;
};

}  // namespace velkor
