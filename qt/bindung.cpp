#include "qt/bindung.h"
#include "qt/listenmodell.h"
#include "qt/zeilenansicht.h"
#include "qt/zeilenmaler.h"
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QIcon>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStyleFactory>
#include <QStylePainter>
#include <algorithm>

namespace velkor {

namespace {

// A check box whose caption wraps onto further lines within the box's designed size,
// as the desktop's check boxes do; the caption may stand left of the box.
class UmbrechendesKästchen : public QCheckBox {
public:
    using QCheckBox::QCheckBox;
    bool textLinks = false;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter maler(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const int kante = style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this);
        const int abstand = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
        QRect kasten(0, (height() - kante) / 2, kante, kante);
        if (textLinks) kasten.moveRight(width() - 1);
        QStyleOptionButton indikator = option;
        indikator.rect = kasten;
        maler.drawPrimitive(QStyle::PE_IndicatorCheckBox, indikator);
        QRect textfeld = rect();
        if (textLinks)
            textfeld.setRight(kasten.left() - abstand);
        else
            textfeld.setLeft(kasten.right() + abstand);
        const int ausrichtung = Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic |
                                (textLinks ? Qt::AlignRight : Qt::AlignLeft);
        maler.drawItemText(textfeld, ausrichtung, palette(), isEnabled(), option.text, QPalette::WindowText);
    }
    bool hitButton(const QPoint& punkt) const override { return rect().contains(punkt); }
};

// A combo box whose open list is as wide as its longest item (within the screen), so
// that no item is cut: the unit symbol, the function or the model title at the end of a
// catalogue entry is what the user looks for.
class GanzeListe : public QComboBox {
public:
    using QComboBox::QComboBox;

    void showPopup() override {
        auto* modell = static_cast<Listenmodell*>(model());
        // The open list and its rows come with the first opening: most lists of the
        // window are never opened, and start-up would build them all.
        if (!zeilen_) {
            zeilen_ = new Zeilenansicht(this);
            setView(zeilen_);
            setItemDelegate(new Zeilenmaler(this));
        }
        Zeilenansicht* liste = zeilen_;
        liste->BereiteZeilen();
        modell->Bereite();
        // The widest item as the list draws it, its frame, and a scroll bar when the list
        // has more items than it shows at once. The model measures it only when the items
        // or the font changed, and the rows take their new size then.
        bool neuGemessen = false;
        const int breitester = modell->Breite(*liste, neuGemessen);
        if (neuGemessen) liste->SetzeZeilen(breitester, modell->Zeilenhöhe(), modell->AndereHöhen());
        int breite = breitester + 2 * liste->frameWidth();
        if (count() > maxVisibleItems()) breite += liste->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, liste);
        if (const QScreen* s = screen()) breite = std::min(breite, s->availableGeometry().width());
        liste->setMinimumWidth(std::max(breite, width()));
        QComboBox::showPopup();
    }

private:
    Zeilenansicht* zeilen_ = nullptr;   // owned by the combo box's list
};

int fPixel(int twips) {
    return twips / TwipsProPixel;
}

// Puts a selection into an edit line: länge characters from start, or only the caret.
void SetzeAuswahl(QLineEdit& zeile, int start, int länge) {
    if (länge > 0)
        zeile.setSelection(start, länge);
    else
        zeile.setCursorPosition(start);
}

// A colour of the control layer on this desktop.
QColor fQtFarbe(Farbe f) {
    if (!fIstSystemfarbe(f)) return QColor((f >> 16) & 0xFF, (f >> 8) & 0xFF, f & 0xFF);
    const QPalette p = QApplication::palette();
    switch (f) {
    case SystemfarbeFenster: return p.color(QPalette::Base);
    case SystemfarbeFensterText: return p.color(QPalette::Text);
    case SystemfarbeSchaltflächenText: return p.color(QPalette::ButtonText);
    case SystemfarbeMenü: return p.color(QPalette::Window).darker(104);
    case SystemfarbeAktiverRahmen: return p.color(QPalette::Highlight).lighter(160);
    case SystemfarbeFläche:
    default: return p.color(QPalette::Button);
    }
}

Qt::Alignment fQtAusrichtung(Ausrichtung a) {
    switch (a) {
    case Ausrichtung::Rechts: return Qt::AlignRight;
    case Ausrichtung::Mitte: return Qt::AlignHCenter;
    case Ausrichtung::Links:
    default: return Qt::AlignLeft;
    }
}

// The palette roles a kind of widget paints its background and text with.
std::pair<QPalette::ColorRole, QPalette::ColorRole> fFarbrollen(const Steuerelement* s) {
    if (dynamic_cast<const Textfeld*>(s) || dynamic_cast<const Kombifeld*>(s))
        return {QPalette::Base, QPalette::Text};
    if (dynamic_cast<const Schaltfläche*>(s)) return {QPalette::Button, QPalette::ButtonText};
    return {QPalette::Window, QPalette::WindowText};
}

// The text of a multi-line box as its widget holds it: lines end in a line feed there,
// in CR LF in the control (a lone CR or LF also ends a line).
QString fWidgettext(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString fSteuerelementtext(QString text) {
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

}  // namespace

QPoint fFreierPlatz(const std::vector<QRect>& belegt, QSize fläche, QSize grösse) {
    constexpr int Rand = 2;
    const auto frei = [&](QPoint p) {
        const QRect r(p, grösse);
        if (r.left() < Rand || r.top() < Rand || r.right() > fläche.width() - 1 - Rand ||
            r.bottom() > fläche.height() - 1 - Rand)
            return false;
        return std::none_of(belegt.begin(), belegt.end(), [&r](const QRect& b) { return b.intersects(r); });
    };
    // The top corners first, left then right; then the first free place row by row.
    const QPoint links(Rand, Rand);
    const QPoint rechts(fläche.width() - Rand - grösse.width(), Rand);
    if (frei(links)) return links;
    if (frei(rechts)) return rechts;
    for (int y = Rand; y + grösse.height() + Rand <= fläche.height(); y += Rand)
        for (int x = Rand; x + grösse.width() + Rand <= fläche.width(); x += Rand)
            if (frei(QPoint(x, y))) return QPoint(x, y);
    return links;
}

QFont fQtSchrift(const QString& name, double punktgrösse, bool fett) {
    QFont schrift(name);
    schrift.setPointSizeF(punktgrösse > 0 ? punktgrösse : 8.25);
    schrift.setBold(fett);
    return schrift;
}

void SetzeFensterstil() {
    if (QStyle* stil = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(stil);
}

int fTastencode(int t, const QString& text) {
    if (t >= Qt::Key_A && t <= Qt::Key_Z) return 65 + (t - Qt::Key_A);
    if (t >= Qt::Key_0 && t <= Qt::Key_9) return 48 + (t - Qt::Key_0);
    if (t >= Qt::Key_F1 && t <= Qt::Key_F12) return TasteF1 + (t - Qt::Key_F1);
    switch (t) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return TasteEnter;
    case Qt::Key_Escape: return TasteEscape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return TasteTab;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return TasteHoch;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return TasteRunter;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return TasteEntf;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    // Punctuation keys give the codes of their keys, shifted or not, as on the desktop
    // the window was designed for; a handler that reacts to "any key but Enter" sees them too.
    case Qt::Key_ParenRight: return 48;
    case Qt::Key_Exclam: return 49;
    case Qt::Key_At: return 50;
    case Qt::Key_NumberSign: return 51;
    case Qt::Key_Dollar: return 52;
    case Qt::Key_Percent: return 53;
    case Qt::Key_AsciiCircum: return 54;
    case Qt::Key_Ampersand: return 55;
    case Qt::Key_Asterisk: return 56;
    case Qt::Key_ParenLeft: return 57;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    default:
        // Any other key that types a character (umlauts, "§", "°", "µ" ...) is a key of
        // the same group.
        return !text.isEmpty() && text[0].isPrint() ? 223 : 0;
    }
}

int fUmschaltung(Qt::KeyboardModifiers m) {
    int u = 0;
    if (m & Qt::ShiftModifier) u |= UmschaltShift;
    if (m & Qt::ControlModifier) u |= UmschaltStrg;
    if (m & Qt::AltModifier) u |= UmschaltAlt;
    return u;
}

QtBindung::QtBindung(Formular& form, const std::vector<Steuerelement*>& steuerelemente)
    : form_(form), fenster_(std::make_unique<QWidget>()) {
    auto e = std::make_unique<Eintrag>();
    e->steuerelement = &form_;
    e->widget = fenster_.get();
    nachWidget_[fenster_.get()] = e.get();
    nachSteuerelement_[&form_] = e.get();
    fenster_->installEventFilter(this);
    einträge_.push_back(std::move(e));

    for (Steuerelement* s : steuerelemente)
        if (s != &form_) Erzeuge(s);
    for (auto& eintrag : einträge_) {
        Verbinde(*eintrag);
        Aktualisiere(*eintrag);
    }
    form_.Schliesser = [this] { fenster_->close(); };
    SetzeTabReihenfolge();
    ZeichneFensterbild();
}

// The window's picture: a 16 x 16 image, drawn where it covers no control.
void QtBindung::ZeichneFensterbild() {
    QPixmap bild(16, 16);
    bild.fill(QColor(0x1f, 0x4e, 0x79));
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(Qt::white, 2.2));
    maler.drawPolyline(QPolygonF({QPointF(3.5, 3.5), QPointF(8, 12.5), QPointF(12.5, 3.5)}));
    maler.end();
    std::vector<QRect> belegt;
    for (QWidget* kind : fenster_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) belegt.push_back(kind->geometry());
    auto* etikett = new QLabel(fenster_.get());
    etikett->setObjectName(QStringLiteral("Fensterbild"));
    etikett->setPixmap(bild);
    etikett->setGeometry(QRect(fFreierPlatz(belegt, fenster_->size(), bild.size()), bild.size()));
    fenster_->setWindowIcon(QIcon(bild));
}

QtBindung::~QtBindung() {
    for (auto& e : einträge_) {
        e->steuerelement->Beobachter = nullptr;
        e->steuerelement->Fokussierer = nullptr;
        if (auto* kf = dynamic_cast<Kombifeld*>(e->steuerelement)) kf->ListenBeobachter = nullptr;
    }
    form_.Schliesser = nullptr;
    // No event of the widgets' teardown may reach the controls.
    for (auto& [objekt, eintrag] : nachWidget_) const_cast<QObject*>(objekt)->removeEventFilter(this);
    fenster_.reset();
}

QWidget* QtBindung::Fenster() const {
    return fenster_.get();
}

QWidget* QtBindung::Widget(const Steuerelement* s) const {
    auto it = nachSteuerelement_.find(s);
    return it == nachSteuerelement_.end() ? nullptr : it->second->widget.data();
}

QtBindung::Eintrag* QtBindung::EintragZu(QObject* objekt) {
    auto it = nachWidget_.find(objekt);
    return it == nachWidget_.end() ? nullptr : it->second;
}

void QtBindung::Erzeuge(Steuerelement* s) {
    QWidget* eltern = fenster_.get();
    if (s->Container())
        if (QWidget* w = Widget(s->Container())) eltern = w;

    QWidget* w = nullptr;
    if (dynamic_cast<Rahmen*>(s)) {
        auto* f = new QFrame(eltern);
        f->setFrameShape(QFrame::NoFrame);
        w = f;
    } else if (dynamic_cast<Beschriftung*>(s)) {
        auto* l = new QLabel(eltern);
        l->setTextFormat(Qt::PlainText);
        w = l;
    } else if (dynamic_cast<Schaltfläche*>(s)) {
        w = new QPushButton(eltern);
    } else if (dynamic_cast<Kontrollkästchen*>(s)) {
        w = new UmbrechendesKästchen(eltern);
    } else if (auto* tf = dynamic_cast<Textfeld*>(s)) {
        if (tf->MultiLine())
            w = new QPlainTextEdit(eltern);
        else
            w = new QLineEdit(eltern);
    } else if (auto* kf = dynamic_cast<Kombifeld*>(s)) {
        auto* c = new GanzeListe(eltern);
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setMaxVisibleItems(30);
        // The designed box completes nothing while the user types: what he types is its text.
        c->setCompleter(nullptr);
        // The items are plain texts: the model shows the control's own, where the standard
        // model would build an item object for each of thousands.
        c->setModel(new Listenmodell(*kf, c));
        // A wheel does not take the focus; only a box that has it reacts to the wheel.
        c->setFocusPolicy(Qt::StrongFocus);
        // Leaving the edit line picks nothing, even when its text equals an item.
        QObject::disconnect(c->lineEdit(), &QLineEdit::editingFinished, c, nullptr);
        w = c;
    } else {
        w = new QWidget(eltern);
    }
    w->setObjectName(s->Index >= 0 ? s->Name + QString::number(s->Index) : s->Name);
    w->setAutoFillBackground(true);

    auto e = std::make_unique<Eintrag>();
    e->steuerelement = s;
    e->widget = w;
    nachWidget_[w] = e.get();
    nachSteuerelement_[s] = e.get();
    w->installEventFilter(this);
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        nachWidget_[c->lineEdit()] = e.get();
        c->lineEdit()->installEventFilter(this);
    }
    einträge_.push_back(std::move(e));
}

// User input goes into the control through its setters, which raise its events.
void QtBindung::Verbinde(Eintrag& e) {
    Steuerelement* s = e.steuerelement;
    Eintrag* ep = &e;
    s->Beobachter = [this, ep] {
        if (!aktualisiert_) Aktualisiere(*ep);
    };
    s->Fokussierer = [ep] {
        if (ep->widget) ep->widget->setFocus(Qt::OtherFocusReason);
    };
    QWidget* w = e.widget;
    if (auto* t = qobject_cast<QLineEdit*>(w)) {
        auto* tf = static_cast<Textfeld*>(s);
        connect(t, &QLineEdit::textEdited, this, [this, ep, t, tf](const QString& text) {
            MerkeSchreibmarke(*ep, t->cursorPosition());
            tf->SetText(text);
        });
        connect(t, &QLineEdit::cursorPositionChanged, this,
                [this, ep](int, int neu) { MerkeSchreibmarke(*ep, neu); });
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        auto* tf = static_cast<Textfeld*>(s);
        // The program's own writes come with the signals blocked; what arrives is the user's.
        connect(p, &QPlainTextEdit::textChanged, this,
                [p, tf] { tf->SetText(fSteuerelementtext(p->toPlainText())); });
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        auto* kf = static_cast<Kombifeld*>(s);
        kf->ListenBeobachter = [this, ep](Listenschritt schritt, int i) { FolgeDerListe(*ep, schritt, i); };
        connect(c->lineEdit(), &QLineEdit::textEdited, this,
                [kf](const QString& text) { kf->SetText(text); });
        QLineEdit* zeile = c->lineEdit();
        connect(zeile, &QLineEdit::selectionChanged, this, [this, ep, zeile] { MerkeAuswahl(*ep, *zeile); });
        connect(zeile, &QLineEdit::cursorPositionChanged, this, [this, ep, zeile] { MerkeAuswahl(*ep, *zeile); });
        connect(c, &QComboBox::activated, this, [kf](int i) { kf->SetListIndex(i); });
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
        connect(b, &QPushButton::clicked, this, [s] { s->LöseClickAus(); });
    } else if (auto* k = qobject_cast<QCheckBox*>(w)) {
        auto* kk = static_cast<Kontrollkästchen*>(s);
        connect(k, &QCheckBox::clicked, this, [kk](bool an) { kk->SetValue(an ? 1 : 0); });
    }
}

// Writes the control's properties into its widget, each only when it differs,
// so that the caret and selection of a box the user types in stay where they are.
void QtBindung::Aktualisiere(Eintrag& e) {
    QWidget* w = e.widget;
    if (!w) return;
    Steuerelement* s = e.steuerelement;
    const bool vorher = aktualisiert_;
    aktualisiert_ = true;
    const QSignalBlocker sperre(w);

    if (s == &form_) {
        // The window takes a size only when the program sets one; a new caption or any
        // other property leaves the size and the maximised state the user gave it.
        if (e.lagestand != s->Lagestand()) {
            e.lagestand = s->Lagestand();
            const QSize grösse(fPixel(s->Width()), fPixel(s->Height()));
            if (w->size() != grösse) w->resize(grösse);
        }
        if (w->windowTitle() != form_.Caption()) w->setWindowTitle(form_.Caption());
    } else {
        const QRect lage(fPixel(s->Left()), fPixel(s->Top()), fPixel(s->Width()),
                         fPixel(s->Height()));
        if (w->geometry() != lage) w->setGeometry(lage);
        if (w->isHidden() == s->Visible()) w->setVisible(s->Visible());
    }
    if (w->isEnabled() != s->Enabled()) w->setEnabled(s->Enabled());
    if (w->toolTip() != s->ToolTipText()) w->setToolTip(s->ToolTipText());

    const QFont schrift = fQtSchrift(s->FontName(), s->FontSize(), s->FontBold());
    if (w->font() != schrift) w->setFont(schrift);

    const auto [hintergrund, text] = fFarbrollen(s);
    QPalette palette = w->palette();
    palette.setColor(hintergrund, fQtFarbe(s->BackColor()));
    palette.setColor(text, fQtFarbe(s->ForeColor()));
    if (dynamic_cast<Kombifeld*>(s)) palette.setColor(QPalette::Button, fQtFarbe(s->BackColor()));
    if (palette != w->palette()) w->setPalette(palette);

    if (auto* l = qobject_cast<QLabel*>(w)) {
        auto* b = static_cast<Beschriftung*>(s);
        if (l->text() != b->Caption()) l->setText(b->Caption());
        const Qt::Alignment a = fQtAusrichtung(b->Alignment()) | Qt::AlignTop;
        if (l->alignment() != a) l->setAlignment(a);
    } else if (auto* t = qobject_cast<QLineEdit*>(w)) {
        auto* tf = static_cast<Textfeld*>(s);
        if (t->text() != tf->Text()) {
            t->setText(tf->Text());
            // A box the user is not in shows the beginning of its text.
            if (!t->hasFocus()) t->setCursorPosition(0);
            tf->SetSelStart(t->cursorPosition());
            e.selStart = tf->SelStart();
        } else if (tf->SelStart() != e.selStart) {
            // The program put the caret.
            t->setCursorPosition(tf->SelStart());
            e.selStart = tf->SelStart();
        }
        const Qt::Alignment a = fQtAusrichtung(tf->Alignment()) | Qt::AlignVCenter;
        if (t->alignment() != a) t->setAlignment(a);
        if (t->isReadOnly() != tf->Locked()) t->setReadOnly(tf->Locked());
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        auto* tf = static_cast<Textfeld*>(s);
        const QString text = fWidgettext(tf->Text());
        if (p->toPlainText() != text) p->setPlainText(text);
        const bool waagrecht = tf->ScrollBars() == Bildlaufleisten::Horizontal ||
                               tf->ScrollBars() == Bildlaufleisten::Beide;
        const bool senkrecht = tf->ScrollBars() == Bildlaufleisten::Vertikal ||
                               tf->ScrollBars() == Bildlaufleisten::Beide;
        const auto leiste = [](bool an) { return an ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff; };
        if (p->horizontalScrollBarPolicy() != leiste(waagrecht)) p->setHorizontalScrollBarPolicy(leiste(waagrecht));
        if (p->verticalScrollBarPolicy() != leiste(senkrecht)) p->setVerticalScrollBarPolicy(leiste(senkrecht));
        // Without a horizontal scroll bar the lines wrap at the box's width.
        const auto umbruch = waagrecht ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth;
        if (p->lineWrapMode() != umbruch) p->setLineWrapMode(umbruch);
        if (p->isReadOnly() != tf->Locked()) p->setReadOnly(tf->Locked());
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        auto* kf = static_cast<Kombifeld*>(s);
        // The list follows the control item by item (FolgeDerListe); it is built whole
        // only when the two do not hold the same number of items, as at the start. A list
        // whose items come later is not asked for them here: only opening it or a key does.
        if (!kf->NachlieferungAussteht() && c->count() != kf->ListCount())
            static_cast<Listenmodell*>(c->model())->Übernimm();
        if (c->currentIndex() != kf->ListIndex()) c->setCurrentIndex(kf->ListIndex());
        if (c->currentText() != kf->Text()) {
            c->setEditText(kf->Text());
            if (!c->hasFocus() && !c->lineEdit()->hasFocus()) c->lineEdit()->setCursorPosition(0);
        }
        if (e.auswahlstand != kf->Auswahlstand()) {
            // The program set the selection.
            e.auswahlstand = kf->Auswahlstand();
            SetzeAuswahl(*c->lineEdit(), kf->SelStart(), kf->SelLength());
        }
        if (c->lineEdit()->isReadOnly() != kf->Locked()) c->lineEdit()->setReadOnly(kf->Locked());
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
        auto* sf = static_cast<Schaltfläche*>(s);
        if (b->text() != sf->Caption()) b->setText(sf->Caption());
    } else if (auto* k = qobject_cast<QCheckBox*>(w)) {
        auto* kk = static_cast<Kontrollkästchen*>(s);
        if (k->text() != kk->Caption()) k->setText(kk->Caption());
        if (k->isChecked() != (kk->Value() != 0)) k->setChecked(kk->Value() != 0);
        if (auto* u = dynamic_cast<UmbrechendesKästchen*>(k); u && u->textLinks != kk->TextLinks()) {
            u->textLinks = kk->TextLinks();
            u->update();
        }
    }
    aktualisiert_ = vorher;
}

// One change of a combo box's list reaches its widget in place, so that filling a
// list of n items costs n steps and not n times the whole list.
void QtBindung::FolgeDerListe(Eintrag& e, Listenschritt schritt, int i) {
    auto* c = qobject_cast<QComboBox*>(e.widget.data());
    if (!c) return;
    const bool vorher = aktualisiert_;
    aktualisiert_ = true;
    {
        const QSignalBlocker sperre(c);
        static_cast<Listenmodell*>(c->model())->Folge(schritt, i);
    }
    aktualisiert_ = vorher;
}

// The caret the user moved is the control's caret; no event follows.
void QtBindung::MerkeSchreibmarke(Eintrag& e, int position) {
    auto* tf = dynamic_cast<Textfeld*>(e.steuerelement);
    if (!tf || aktualisiert_) return;
    aktualisiert_ = true;
    tf->SetSelStart(position);
    e.selStart = tf->SelStart();
    aktualisiert_ = false;
}

// The selection the user left in a combo box's edit line is the control's; no event follows.
void QtBindung::MerkeAuswahl(Eintrag& e, const QLineEdit& zeile) {
    auto* kf = dynamic_cast<Kombifeld*>(e.steuerelement);
    if (!kf || aktualisiert_) return;
    if (zeile.hasSelectedText())
        kf->MerkeAuswahl(zeile.selectionStart(), static_cast<int>(zeile.selectedText().size()));
    else
        kf->MerkeAuswahl(zeile.cursorPosition(), 0);
}

void QtBindung::SetzeTabReihenfolge() {
    std::vector<Eintrag*> reihe;
    for (auto& e : einträge_)
        if (e->steuerelement != &form_ && e->widget && e->widget->focusPolicy() & Qt::TabFocus)
            reihe.push_back(e.get());
    std::stable_sort(reihe.begin(), reihe.end(), [](const Eintrag* a, const Eintrag* b) {
        return a->steuerelement->TabIndex() < b->steuerelement->TabIndex();
    });
    for (size_t i = 1; i < reihe.size(); ++i)
        QWidget::setTabOrder(reihe[i - 1]->widget, reihe[i]->widget);
}

bool QtBindung::eventFilter(QObject* objekt, QEvent* ereignis) {
    Eintrag* e = EintragZu(objekt);
    if (!e) return false;
    Steuerelement* s = e->steuerelement;
    switch (ereignis->type()) {
    case QEvent::Close: {
        if (s != &form_ || !form_.Unload) return false;
        int cancel = 0;
        form_.Unload(cancel);
        if (cancel != 0) {
            ereignis->ignore();
            return true;
        }
        return false;
    }
    case QEvent::KeyPress: {
        // A combo box hands its keys on to its edit line by a direct call, past this
        // filter, so a key is counted once whether it reaches the combo or the line.
        auto* k = static_cast<QKeyEvent*>(ereignis);
        // Keys move in the whole list: the items a list still waits for come first.
        if (auto* c = qobject_cast<QComboBox*>(e->widget.data())) static_cast<Listenmodell*>(c->model())->Bereite();
        // Tab moves the focus; no handler sees it.
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) return false;
        int code = fTastencode(k->key(), k->text());
        if (code == 0 || !s->KeyDown) return false;
        s->KeyDown(code, fUmschaltung(k->modifiers()));
        // The program's Enter handling replaces the widget's own; a key code set
        // to 0 by the handler swallows the key.
        if (code == 0 || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) return true;
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (e->auswahlNachKlick) {
            e->auswahlNachKlick = false;
            auto* c = qobject_cast<QComboBox*>(e->widget.data());
            if (c && objekt == c->lineEdit()) {
                // The edit line ends the click first (the press has placed the caret),
                // then the program's selection is put back.
                objekt->event(ereignis);
                SetzeAuswahl(*c->lineEdit(), e->klickStart, e->klickLänge);
                return true;
            }
        }
        if (qobject_cast<QLineEdit*>(objekt) && !qobject_cast<QComboBox*>(objekt->parent()))
            s->LöseClickAus();
        return false;
    case QEvent::Wheel:
        // A wheel over a combo box that does not have the focus picks nothing.
        if (auto* c = qobject_cast<QComboBox*>(e->widget.data())) {
            if (!c->hasFocus() && !c->lineEdit()->hasFocus()) return true;
            static_cast<Listenmodell*>(c->model())->Bereite();
        }
        return false;
    case QEvent::FocusIn: {
        auto* kf = dynamic_cast<Kombifeld*>(s);
        const int stand = kf ? kf->Auswahlstand() : 0;
        if (s->GotFocus) s->GotFocus();
        // A selection made as a click gives the focus would be undone by that click.
        if (kf && kf->Auswahlstand() != stand &&
            static_cast<QFocusEvent*>(ereignis)->reason() == Qt::MouseFocusReason) {
            e->auswahlNachKlick = true;
            e->klickStart = kf->SelStart();
            e->klickLänge = kf->SelLength();
        }
        return false;
    }
    case QEvent::FocusOut: {
        e->auswahlNachKlick = false;
        // A box the user leaves shows the beginning of its text again (a long catalogue
        // entry its position code); a popup or another window leaves the caret as it is.
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
        if (grund != Qt::PopupFocusReason && grund != Qt::ActiveWindowFocusReason) {
            if (auto* c = qobject_cast<QComboBox*>(e->widget.data())) {
                c->lineEdit()->setCursorPosition(0);
            } else if (auto* t = qobject_cast<QLineEdit*>(e->widget.data())) {
                const QSignalBlocker sperre(t);
                t->setCursorPosition(0);
                MerkeSchreibmarke(*e, 0);
            }
        }
        if (s->LostFocus) s->LostFocus();
        return false;
    }
    default: return false;
    }
}

}  // namespace velkor
