#include "qt/zeilenmaler.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace velkor {

namespace {

// Laid out texts kept at most; the rows of a few pages.
constexpr qsizetype HöchstensBehalten = 512;

// Whether the style draws the text as one line from the left with nothing beside it: the
// only rows drawn here, all others the style's way.
bool fSchlichteZeile(const QStyleOptionViewItem& o) {
    if (o.text.isEmpty() || o.direction != Qt::LeftToRight || (o.features & QStyleOptionViewItem::WrapText) ||
        (o.features & (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration)) ||
        (o.state & QStyle::State_Editing) || o.displayAlignment != (Qt::AlignLeft | Qt::AlignVCenter))
        return false;
    // Tabs and other control characters are laid out by the style's own rules.
    return std::none_of(o.text.cbegin(), o.text.cend(), [](QChar z) { return z.unicode() < 0x20; });
}

}  // namespace

void Zeilenmaler::paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    const QWidget* w = o.widget;
    const QStyle* stil = w ? w->style() : QApplication::style();
    if (!fSchlichteZeile(o)) {
        stil->drawControl(QStyle::CE_ItemViewItem, &o, maler, w);
        return;
    }
    if (texte_.size() >= HöchstensBehalten) texte_.clear();
    // Where the style puts the text: within its field less the focus frame's margin, the
    // line's height centred. The field is the same in every row of one size; the texts
    // are laid out for its width and the font.
    if (o.rect.size() != zeile_ || o.font != schrift_) {
        texte_.clear();
        schrift_ = o.font;
        const QRect feld = stil->subElementRect(QStyle::SE_ItemViewItemText, &o, w);
        const int rand = stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
        textfeld_ = feld.adjusted(rand, 0, -rand, 0).translated(-o.rect.topLeft());
        zeile_ = o.rect.size();
    }
    const QRect textfeld = textfeld_.translated(o.rect.topLeft());
    const QFontMetricsF masse(o.font);
    const int zeilenhöhe = static_cast<int>(masse.ascent() + masse.descent());
    const QPointF anfang(textfeld.x(), textfeld.y() + (textfeld.height() - zeilenhöhe) / 2);

    auto text = texte_.find(o.text);
    if (text == texte_.end()) {
        // Laid out as the style lays out an item's text: one line of the field's width.
        auto neu = std::make_shared<QTextLayout>(o.text, o.font);
        QTextOption art;
        art.setWrapMode(QTextOption::ManualWrap);
        art.setTextDirection(o.direction);
        art.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        neu->setTextOption(art);
        neu->setCacheEnabled(true);   // keeps the shaped text for drawing
        neu->beginLayout();
        QTextLine zeile = neu->createLine();
        zeile.setLineWidth(textfeld.width());
        zeile.setPosition(QPointF(0, 0));
        neu->endLayout();
        text = texte_.insert(o.text, std::move(neu));
    }

    // The row as the style draws it: its background and selection, the text, and over
    // it the focus frame.
    QPalette::ColorGroup gruppe = (o.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    const QColor hintergrund = o.palette.color(gruppe, (o.state & QStyle::State_Selected) ? QPalette::Highlight : QPalette::Window);
    if (gruppe == QPalette::Normal && !(o.state & QStyle::State_Active)) gruppe = QPalette::Inactive;
    const QColor farbe =
        o.palette.color(gruppe, (o.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text);
    QStyleOptionViewItem ohneText = o;
    ohneText.text.clear();
    ohneText.state &= ~QStyle::State_HasFocus;
    stil->drawControl(QStyle::CE_ItemViewItem, &ohneText, maler, w);
    maler->save();
    maler->setClipRect(o.rect);
    maler->setPen(farbe);
    (*text)->draw(maler, anfang);
    if (o.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect rahmen;
        rahmen.QStyleOption::operator=(o);
        rahmen.rect = stil->subElementRect(QStyle::SE_ItemViewItemFocusRect, &o, w);
        rahmen.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        rahmen.backgroundColor = hintergrund;
        stil->drawPrimitive(QStyle::PE_FrameFocusRect, &rahmen, maler, w);
    }
    maler->restore();
}

}  // namespace velkor
