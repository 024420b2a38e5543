#include "qt/listenmodell.h"

namespace velkor {

int Listenmodell::rowCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : zeilen_;
}

QVariant Listenmodell::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid() || index.row() >= zeilen_ || (rolle != Qt::DisplayRole && rolle != Qt::EditRole))
        return QVariant();
    return liste_.List(index.row());
}

void Listenmodell::Folge(Listenschritt schritt, int i) {
    // A list that still waits for items shows none: it is taken whole once they are there.
    if (liste_.NachlieferungAussteht()) return;
    switch (schritt) {
    case Listenschritt::Eingefügt:
        if (zeilen_ != liste_.ListCount() - 1) return;
        beginInsertRows(QModelIndex(), i, i);
        ++zeilen_;
        endInsertRows();
        break;
    case Listenschritt::Entfernt:
        if (zeilen_ != liste_.ListCount() + 1) return;
        beginRemoveRows(QModelIndex(), i, i);
        --zeilen_;
        endRemoveRows();
        break;
    case Listenschritt::Geändert:
        if (i < zeilen_) emit dataChanged(index(i), index(i), {Qt::DisplayRole, Qt::EditRole});
        break;
    case Listenschritt::Geleert:
        if (zeilen_ == 0) return;
        beginRemoveRows(QModelIndex(), 0, zeilen_ - 1);
        zeilen_ = 0;
        endRemoveRows();
        break;
    }
}

void Listenmodell::Bereite() {
    if (!liste_.NachlieferungAussteht()) return;
    liste_.Liefere();
    if (zeilen_ != liste_.ListCount()) Übernimm();
}

void Listenmodell::Übernimm() {
    beginResetModel();
    zeilen_ = liste_.ListCount();
    endResetModel();
}

}  // namespace velkor
