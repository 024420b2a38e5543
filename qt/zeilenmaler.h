#pragma once
// Draws the rows of an open list as the style draws an item, but lays out a row's text
// once and keeps it: a list opened again, scrolled back or hovered over draws its rows
// without shaping their texts anew.
#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <memory>

namespace velkor {

class Zeilenmaler : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // The laid out texts of the rows drawn last, by text, in the font schrift_.
    mutable QHash<QString, std::shared_ptr<QTextLayout>> texte_;
    mutable QFont schrift_;
    // Where the style puts the text of a row of the size zeile_, relative to the row.
    mutable QSize zeile_;
    mutable QRect textfeld_;
};

}  // namespace velkor
