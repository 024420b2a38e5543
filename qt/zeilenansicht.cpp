#include "qt/zeilenansicht.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStringListModel>
#include <algorithm>

namespace velkor {

Zeilenansicht::Zeilenansicht(QComboBox* kombi) : kombi_(kombi) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setTextElideMode(Qt::ElideNone);
}

void Zeilenansicht::BereiteZeilen() {
    if (zeilenhöhe_ && font() == zeilenschrift_) return;
    zeilenschrift_ = font();
    zeilenhöhe_ = true;
    // A row of text measured as the view measures its rows, from an item of its own.
    const QStringListModel probe({QStringLiteral("Mg")});
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int höhe = itemDelegate()->sizeHint(option, probe.index(0)).height();
    if (höhe <= 0 || höhe == verticalHeader()->defaultSectionSize()) return;
    const QSignalBlocker still(verticalHeader());
    verticalHeader()->setDefaultSectionSize(höhe);
    andereHöhen_ = false;
}

void Zeilenansicht::SetzeZeilen(int breite, int höhe, const std::vector<std::pair<int, int>>& andere) {
    breite_ = breite;
    SetzeSpaltenbreite();
    QHeaderView* zeilen = verticalHeader();
    if (höhe > 0 && (höhe != zeilen->defaultSectionSize() || andereHöhen_ || !andere.empty())) {
        // Each row resized would be reported on its own; the view is brought up to date
        // once below.
        const QSignalBlocker still(zeilen);
        // Also gives every row this height anew, those of another height before included.
        zeilen->setDefaultSectionSize(höhe);
        for (const auto& [zeile, h] : andere) zeilen->resizeSection(zeile, h);
        andereHöhen_ = !andere.empty();
    }
    updateGeometries();
    viewport()->update();
}

bool Zeilenansicht::viewportEvent(QEvent* ereignis) {
    if (ereignis->type() == QEvent::Resize) SetzeSpaltenbreite();
    return QTableView::viewportEvent(ereignis);
}

void Zeilenansicht::SetzeSpaltenbreite() {
    // The one column as wide as the view, or as the widest item where that is wider: at
    // once, so that the list is never drawn with a column of the width before.
    if (horizontalHeader()->count() > 0) horizontalHeader()->resizeSection(0, std::max(viewport()->width(), breite_));
}

QModelIndex Zeilenansicht::moveCursor(CursorAction aktion, Qt::KeyboardModifiers tasten) {
    if ((aktion == MoveHome || aktion == MoveEnd) && model()) {
        const int n = model()->rowCount(rootIndex());
        const int schritt = aktion == MoveHome ? 1 : -1;
        for (int i = aktion == MoveHome ? 0 : n - 1; i >= 0 && i < n; i += schritt) {
            const QModelIndex index = model()->index(i, 0, rootIndex());
            if (!isRowHidden(i) && (model()->flags(index) & Qt::ItemIsEnabled)) return index;
        }
        return currentIndex();
    }
    if ((aktion == MovePageDown || aktion == MovePageUp) && currentIndex().isValid()) {
        // A page is the view's height less one row, counted from the middle of the current
        // row; beyond the ends the first or the last row.
        const QRect zeile = visualRect(currentIndex());
        const int seite = std::max(viewport()->height() - zeile.height(), zeile.height());
        const int y = zeile.center().y() + (aktion == MovePageDown ? seite : -seite);
        int ziel = rowAt(y);
        if (ziel < 0) return moveCursor(aktion == MovePageDown ? MoveEnd : MoveHome, tasten);
        while (ziel >= 0 && ziel < model()->rowCount(rootIndex()) && isRowHidden(ziel))
            ziel += aktion == MovePageDown ? 1 : -1;
        if (ziel >= 0 && ziel < model()->rowCount(rootIndex())) return model()->index(ziel, 0, rootIndex());
        return currentIndex();
    }
    return QTableView::moveCursor(aktion, tasten);
}

void Zeilenansicht::initViewItemOption(QStyleOptionViewItem* option) const {
    QTableView::initViewItemOption(option);
    // The selected row is marked over its whole width, in the combo box's font.
    option->showDecorationSelected = true;
    if (kombi_) option->font = kombi_->font();
}

}  // namespace velkor
