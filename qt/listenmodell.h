#pragma once
// The list of a combo box's widget as a view of its control's items: the widget asks
// for the items it shows, and none of them is copied for it, however long the list.
#include "platform/steuerelemente.h"

#include <QAbstractListModel>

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

private:
    const Kombifeld& liste_;
    int zeilen_ = 0;   // the rows the widget knows of
};

}  // namespace velkor
