#pragma once
// The list of a combo box's widget as a view of its control's items: the widget asks
// for the items it shows, and none of them is copied for it, however long the list.
#include "platform/steuerelemente.h"

#include <QAbstractListModel>
#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QSize>
#include <memory>
#include <utility>
#include <vector>

class QAbstractItemView;

namespace velkor {

class Listenmodell : public QAbstractListModel {
public:
    Listenmodell(const Kombifeld& liste, QObject* eltern) : QAbstractListModel(eltern), liste_(liste) {}

    int rowCount(const QModelIndex& eltern = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;

    // One change of the control's list, reported after the control made it; a change
    // that does not fit the rows the widget knows is left to Übernimm.
    void Folge(Listenschritt schritt, int i);
    // Takes the control's list whole, as a new list.
    void Übernimm();
    // Before the widget opens or moves in its list: items the control still waits for are
    // taken now, and the list whole when it changed so.
    void Bereite();

    // The width of the widest item as the view draws it (its text and margins). It is
    // measured anew only when the items or the view's font changed since the last time;
    // until then the view lays out every row with this width and the row heights below.
    // neuGemessen: measured now, the view must lay out its rows anew.
    int Breite(const QAbstractItemView& ansicht, bool& neuGemessen);

    // The height of the rows (valid after Breite), and the rows of another height with
    // theirs: empty rows, rows the view measured itself.
    int Zeilenhöhe() const { return zeile_.height(); }
    const std::vector<std::pair<int, int>>& AndereHöhen() const { return andereHöhen_; }

private:
    // The text width of item i from the advances of its characters in schrift_; Leer for
    // an empty item, Fremd for one the view must measure itself (a control character, a
    // character the font lacks: another font, maybe another height).
    qreal fSchätzung(int i);
    // The sum of the advances of text's characters from the table alone: NaN when one of
    // them is not in the table yet, negative when the font lacks one. It reads nothing
    // but the table and the text, so that several threads may sum at once.
    qreal fTafelsumme(QStringView text) const;
    // What a look over rows found, each list in the order of the rows.
    struct Sichtung {
        float grösste = -1;           // the widest estimate of a row of text
        std::vector<int> breiteste;   // rows of text close to it (and maybe more)
        std::vector<int> leere;       // empty rows
        std::vector<int> fremde;      // rows the view must measure itself
        std::vector<int> offen;       // rows the table could not estimate yet
    };
    // The rows von to bis, those from schätzenAb on estimated from the table first.
    Sichtung fSichte(std::size_t von, std::size_t bis, std::size_t schätzenAb);
    void Ordne(Sichtung& sicht, int i) const;
    // All rows, estimated first where the estimates are not valid; breiteste ends sorted,
    // the widest first, and holds only rows within the margin of the widest.
    Sichtung fSichteAlle();
    qreal fVorschub(char16_t z);
    void LegeTafelAn();
    void Verwirf();
    static constexpr qreal Leer = -2;
    static constexpr qreal Fremd = -1;

    const Kombifeld& liste_;
    int zeilen_ = 0;   // the rows the widget knows of

    // What Breite measured, for the rows the widget knows of: the estimate of each row,
    // valid while schätzungGültig_; the measured width and row heights, valid while gemessen_.
    // Kept in single precision: a sum of whole 64ths of a pixel below 2^18 pixels is held exactly.
    std::vector<float> schätzung_;
    bool schätzungGültig_ = false;
    QFont schrift_;
    // Advance of a character in schrift_, minus infinity when the font lacks it; NaN: not
    // asked yet.
    std::vector<qreal> vorschub_;
    QHash<char16_t, qreal> vorschubSelten_;   // the same beyond the first block of characters
    std::unique_ptr<QRawFont> schriftdatei_;  // the font file of schrift_ itself, without fallbacks
    bool gemessen_ = false;
    QSize zeile_;          // width of the widest item, height of the rows
    QSize leerZeile_;      // size of an empty row
    std::vector<std::pair<int, int>> andereHöhen_;
};

}  // namespace velkor
