#pragma once
// The open list of a combo box as rows of one height: the view places a row from its
// number, so that a list of a hundred thousand items opens as fast as a short one. It
// shows, moves and selects as the combo box's own list does.
#include <QFont>
#include <QTableView>
#include <utility>
#include <vector>

class QComboBox;

namespace velkor {

class Zeilenansicht : public QTableView {
public:
    explicit Zeilenansicht(QComboBox* kombi);

    // Before the rows arrive: they come with the height of a row of text in the view's
    // font, so that SetzeZeilen need not touch each of them.
    void BereiteZeilen();
    // Every row breite pixels wide (or as wide as the view, when that is wider) and höhe
    // pixels high but those in andere, which have a height of their own (row, height).
    void SetzeZeilen(int breite, int höhe, const std::vector<std::pair<int, int>>& andere);

protected:
    // Home and End go to the first and the last item, a page up or down by the view's
    // height less one row, as in the combo box's own list.
    QModelIndex moveCursor(CursorAction aktion, Qt::KeyboardModifiers tasten) override;
    void initViewItemOption(QStyleOptionViewItem* option) const override;
    bool viewportEvent(QEvent* ereignis) override;

private:
    void SetzeSpaltenbreite();
    QComboBox* kombi_;
    int breite_ = 0;
    QFont zeilenschrift_;        // the font the rows' height was taken for
    bool zeilenhöhe_ = false;    // whether it was taken
    bool andereHöhen_ = false;   // whether rows of another height were set
};

}  // namespace velkor
