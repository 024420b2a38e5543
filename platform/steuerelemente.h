#pragma once
// Control objects of the windows: the properties and events the window logic uses,
// without any display. The Qt binding mirrors each of them into a widget.
//
// Event rules (as the desktop toolkit has them): setting a text raises Change when
// the text differs; setting a list index raises Click (and changes the text); setting
// a check box raises Click only when the value changes. The binding forwards user
// input through the same setters, so a user edit and a program edit look alike.
#include "platform/eintragsliste.h"
#include "platform/farben.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <functional>

namespace velkor {

// Key codes of the KeyDown event.
constexpr int TasteEnter = 13;
constexpr int TasteEscape = 27;
constexpr int TasteTab = 9;
constexpr int TasteHoch = 38;
constexpr int TasteRunter = 40;
constexpr int TasteEntf = 46;
constexpr int TasteF1 = 112;
// Shift states of the KeyDown event.
constexpr int UmschaltShift = 1;
constexpr int UmschaltStrg = 2;
constexpr int UmschaltAlt = 4;

enum class Ausrichtung { Links, Rechts, Mitte };

// The scroll bars of a multi-line text box.
enum class Bildlaufleisten { Keine, Horizontal, Vertikal, Beide };

class Rahmen;

class Steuerelement {
public:
    explicit Steuerelement(QString name, int index = -1) : Name(std::move(name)), Index(index) {}
    virtual ~Steuerelement() = default;
    Steuerelement(const Steuerelement&) = delete;
    Steuerelement& operator=(const Steuerelement&) = delete;

    const QString Name;
    const int Index;   // index in its control array, -1 for a single control

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Visible() const { return visible_; }
    bool Enabled() const { return enabled_; }
    Farbe BackColor() const { return back_; }
    Farbe ForeColor() const { return fore_; }
    double FontSize() const { return fontSize_; }
    bool FontBold() const { return fontBold_; }
    QString FontName() const { return fontName_; }
    QString ToolTipText() const { return toolTip_; }
    int TabIndex() const { return tabIndex_; }
    Rahmen* Container() const { return container_; }

    void SetLeft(int v) { left_ = v; ++lagestand_; Aufgefrischt(); }
    void SetTop(int v) { top_ = v; ++lagestand_; Aufgefrischt(); }
    void SetWidth(int v) { width_ = v; ++lagestand_; Aufgefrischt(); }
    void SetHeight(int v) { height_ = v; ++lagestand_; Aufgefrischt(); }
    void Move(int left, int top, int width, int height) {
        left_ = left; top_ = top; width_ = width; height_ = height; ++lagestand_; Aufgefrischt();
    }
    // Counts the program's settings of position and size, so that the binding sizes a
    // window the user may resize only when the program set its size, not whenever
    // another property changed.
    int Lagestand() const { return lagestand_; }
    void SetVisible(bool v) { visible_ = v; Aufgefrischt(); }
    void SetEnabled(bool v) { enabled_ = v; Aufgefrischt(); }
    void SetBackColor(Farbe f) { back_ = f; Aufgefrischt(); }
    void SetForeColor(Farbe f) { fore_ = f; Aufgefrischt(); }
    void SetFontSize(double s) { fontSize_ = s; Aufgefrischt(); }
    void SetFontBold(bool b) { fontBold_ = b; Aufgefrischt(); }
    void SetFontName(const QString& n) { fontName_ = n; Aufgefrischt(); }
    void SetToolTipText(const QString& t) { toolTip_ = t; Aufgefrischt(); }
    void SetTabIndex(int t) { tabIndex_ = t; Aufgefrischt(); }
    void SetContainer(Rahmen* r) { container_ = r; Aufgefrischt(); }

    // Events of every kind that has them.
    std::function<void()> Click;
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

    // The binding's hook: called after any property changed.
    std::function<void()> Beobachter;
    // The binding's hook for SetFocus: moves the keyboard focus to the control.
    std::function<void()> Fokussierer;
    void SetFocus() { if (Fokussierer) Fokussierer(); }

    // Raise events as the user would.
    void LöseClickAus() { if (Click) Click(); }
    void LöseKeyDownAus(int keyCode, int shift = 0) { if (KeyDown) KeyDown(keyCode, shift); }

protected:
    void Aufgefrischt() { if (Beobachter) Beobachter(); }

private:
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true, enabled_ = true;
    Farbe back_ = SystemfarbeFläche, fore_ = SystemfarbeFensterText;
    double fontSize_ = 8.25;
    bool fontBold_ = false;
    QString fontName_ = QStringLiteral("Arial Narrow");
    QString toolTip_;
    int tabIndex_ = 0;
    Rahmen* container_ = nullptr;
    int lagestand_ = 0;
};

class Rahmen : public Steuerelement {
public:
    using Steuerelement::Steuerelement;
};

class Beschriftung : public Steuerelement {
public:
    using Steuerelement::Steuerelement;
    QString Caption() const { return caption_; }
    void SetCaption(const QString& c) { caption_ = c; Aufgefrischt(); }
    Ausrichtung Alignment() const { return align_; }
    void SetAlignment(Ausrichtung a) { align_ = a; Aufgefrischt(); }
private:
    QString caption_;
    Ausrichtung align_ = Ausrichtung::Links;
};

class Schaltfläche : public Steuerelement {
public:
    using Steuerelement::Steuerelement;
    QString Caption() const { return caption_; }
    void SetCaption(const QString& c) { caption_ = c; Aufgefrischt(); }
private:
    QString caption_;
};

class Kontrollkästchen : public Steuerelement {
public:
    using Steuerelement::Steuerelement;
    QString Caption() const { return caption_; }
    void SetCaption(const QString& c) { caption_ = c; Aufgefrischt(); }
    int Value() const { return value_; }   // 0 unchecked, 1 checked
    // Raises Click when the value changes.
    void SetValue(int v) {
        if (v == value_) return;
        value_ = v;
        Aufgefrischt();
        LöseClickAus();
    }
    bool TextLinks() const { return textLinks_; }
    void SetTextLinks(bool b) { textLinks_ = b; Aufgefrischt(); }
private:
    QString caption_;
    int value_ = 0;
    bool textLinks_ = false;
};

class Textfeld : public Steuerelement {
public:
    explicit Textfeld(QString name, int index = -1) : Steuerelement(std::move(name), index) {
        SetBackColor(SystemfarbeFenster);
    }
    QString Text() const { return text_; }
    // Raises Change when the text differs.
    void SetText(const QString& t) {
        if (t == text_) return;
        text_ = t;
        selStart_ = std::min<int>(selStart_, text_.size());
        Aufgefrischt();
        if (Change) Change();
    }
    Ausrichtung Alignment() const { return align_; }
    void SetAlignment(Ausrichtung a) { align_ = a; Aufgefrischt(); }
    bool Locked() const { return locked_; }
    void SetLocked(bool b) { locked_ = b; Aufgefrischt(); }
    int SelStart() const { return selStart_; }
    void SetSelStart(int s) { selStart_ = std::clamp<int>(s, 0, text_.size()); Aufgefrischt(); }
    // A multi-line box shows its text's lines (ending in CR LF) one under the other;
    // without a horizontal scroll bar it wraps them at its width. Both belong to the
    // box's design: they are set before the window is shown, and scroll bars are
    // shown only on a multi-line box.
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool b) { multiLine_ = b; Aufgefrischt(); }
    Bildlaufleisten ScrollBars() const { return scrollBars_; }
    void SetScrollBars(Bildlaufleisten b) { scrollBars_ = b; Aufgefrischt(); }

    std::function<void()> Change;
private:
    QString text_;
    Ausrichtung align_ = Ausrichtung::Links;
    bool locked_ = false;
    int selStart_ = 0;
    bool multiLine_ = false;
    Bildlaufleisten scrollBars_ = Bildlaufleisten::Keine;
};

// One change of a combo box's list, for the binding, which follows the list item by item.
enum class Listenschritt { Eingefügt, Entfernt, Geändert, Geleert };

class Kombifeld : public Steuerelement {
public:
    explicit Kombifeld(QString name, int index = -1) : Steuerelement(std::move(name), index) {
        SetBackColor(SystemfarbeFenster);
    }
    QString Text() const { return text_; }
    // Raises Change when the text differs; a new text has no selection.
    void SetText(const QString& t) {
        if (t == text_) return;
        text_ = t;
        selStart_ = std::min<int>(selStart_, text_.size());
        selLength_ = 0;
        Aufgefrischt();
        if (Change) Change();
    }
    // The selection in the edit line: SelStart is the caret (0 before the first
    // character), SelLength the number of characters selected from there. Setting
    // SelStart leaves no selection; SelLength selects from SelStart on.
    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    void SetSelStart(int s) {
        selStart_ = std::clamp<int>(s, 0, text_.size());
        selLength_ = 0;
        ++auswahlstand_;
        Aufgefrischt();
    }
    void SetSelLength(int l) {
        selLength_ = std::clamp<int>(l, 0, static_cast<int>(text_.size()) - selStart_);
        ++auswahlstand_;
        Aufgefrischt();
    }
    // Counts the program's settings of the selection, so that the binding puts a
    // selection into the edit line only when the program set one.
    int Auswahlstand() const { return auswahlstand_; }
    // The selection as the user left it in the edit line (the binding's report; no event).
    void MerkeAuswahl(int start, int länge) {
        selStart_ = std::clamp<int>(start, 0, text_.size());
        selLength_ = std::clamp<int>(länge, 0, static_cast<int>(text_.size()) - selStart_);
    }
    int ListCount() const { Liefere(); return static_cast<int>(items_.size()); }
    QString List(int i) const { Liefere(); return (i >= 0 && i < items_.size()) ? items_.Eintrag(i) : QString(); }
    // The same item as a view, which lasts until the list changes.
    QStringView ListAnsicht(int i) const {
        Liefere();
        return (i >= 0 && i < items_.size()) ? items_.Ansicht(i) : QStringView();
    }
    // Whether the text is item i, compared without copying either.
    bool TextIstEintrag(int i) const {
        Liefere();
        return i >= 0 && i < items_.size() && QStringView(text_) == items_.Ansicht(i);
    }
    // All items, each as a text of its own.
    QStringList Items() const { Liefere(); return items_.Alle(); }
    void SetList(int i, const QString& t) {
        Liefere();
        if (i < 0 || i >= items_.size()) return;
        items_.Ersetze(i, t);
        Listenänderung(Listenschritt::Geändert, i);
        Aufgefrischt();
    }
    // Adds an item at the end, or before position index.
    void AddItem(const QString& t, int index = -1) {
        Liefere();
        const int stelle = (index < 0 || index > items_.size()) ? static_cast<int>(items_.size()) : index;
        items_.Füge(stelle, t);
        if (index >= 0 && listIndex_ >= index) ++listIndex_;
        Listenänderung(Listenschritt::Eingefügt, stelle);
        Aufgefrischt();
    }
    // Adds an item at the end, from a view.
    void AddItemAus(QStringView t) {
        Liefere();
        items_.Füge(items_.size(), t);
        Listenänderung(Listenschritt::Eingefügt, static_cast<int>(items_.size()) - 1);
        Aufgefrischt();
    }
    // Adds at the end the item that is the part of quelle from anfang on, länge characters
    // long; the list shares quelle's text rather than copying the item (eintragsliste.h).
    void AddItemAus(const QString& quelle, qsizetype anfang, qsizetype länge) {
        Liefere();
        items_.HängeTeilAn(quelle, anfang, länge);
        Listenänderung(Listenschritt::Eingefügt, static_cast<int>(items_.size()) - 1);
        Aufgefrischt();
    }
    void RemoveItem(int i) {
        Liefere();
        if (i < 0 || i >= items_.size()) return;
        items_.Entferne(i);
        if (listIndex_ == i) listIndex_ = -1;
        else if (listIndex_ > i) --listIndex_;
        Listenänderung(Listenschritt::Entfernt, i);
        Aufgefrischt();
    }
    // Empties the list and the text (no event); items still to come no longer come.
    void Clear() {
        nachlieferung_ = nullptr;
        items_.Leere();
        listIndex_ = -1;
        text_.clear();
        selStart_ = selLength_ = 0;
        Listenänderung(Listenschritt::Geleert, -1);
        Aufgefrischt();
    }
    int ListIndex() const { return listIndex_; }
    // No item selected any more, as after Clear (no event).
    void HebeAuswahlAuf() {
        listIndex_ = -1;
        Aufgefrischt();
    }
    // Selects an item: the text becomes the item; raises Click. -1 deselects.
    void SetListIndex(int i) {
        Liefere();
        if (i < -1 || i >= items_.size()) return;
        listIndex_ = i;
        if (i >= 0) {
            text_ = items_.Eintrag(i);
            selStart_ = std::min<int>(selStart_, text_.size());
            selLength_ = 0;
        }
        Aufgefrischt();
        LöseClickAus();
    }
    bool Locked() const { return locked_; }
    void SetLocked(bool b) { locked_ = b; Aufgefrischt(); }

    // Items that the program appends only when the list is first asked for its items
    // (a count, an item, a selection, a change of the items): lieferung appends them
    // behind the items the list holds then. The list is as if they had been there all
    // along; they arrive as one change of the list, not item by item.
    void SetNachlieferung(std::function<void()> lieferung) { nachlieferung_ = std::move(lieferung); }
    bool NachlieferungAussteht() const { return static_cast<bool>(nachlieferung_); }
    // The items still to come, appended now.
    void Liefere() const {
        if (!nachlieferung_) return;
        const std::function<void()> lieferung = std::move(nachlieferung_);
        nachlieferung_ = nullptr;
        liefert_ = true;
        lieferung();
        liefert_ = false;
        // The list changed whole: whoever shows it takes it anew.
        const_cast<Kombifeld*>(this)->Steuerelement::Aufgefrischt();
    }

    std::function<void()> Change;
    // The binding's hook for list changes: the kind of change and the item's position,
    // called before Beobachter. Items that come by Liefere are not reported one by one.
    std::function<void(Listenschritt, int)> ListenBeobachter;
private:
    void Listenänderung(Listenschritt schritt, int i) {
        if (ListenBeobachter && !liefert_) ListenBeobachter(schritt, i);
    }
    // While the items still to come arrive, the list is reported once, at the end.
    void Aufgefrischt() {
        if (!liefert_) Steuerelement::Aufgefrischt();
    }
    QString text_;
    int selStart_ = 0;
    int selLength_ = 0;
    int auswahlstand_ = 0;
    Eintragsliste items_;
    int listIndex_ = -1;
    bool locked_ = false;
    mutable std::function<void()> nachlieferung_;
    mutable bool liefert_ = false;
};

// The window itself: caption and size; its client area holds the other controls.
class Formular : public Steuerelement {
public:
    using Steuerelement::Steuerelement;
    QString Caption() const { return caption_; }
    void SetCaption(const QString& c) { caption_ = c; Aufgefrischt(); }
    // Raised when the window closes, by the user or by Schliesse; a Cancel other than 0
    // keeps it open.
    std::function<void(int& Cancel)> Unload;
    // The program closes its window (and with its last window the program ends).
    void Schliesse() { if (Schliesser) Schliesser(); }
    // The binding's hook for Schliesse: closes the window.
    std::function<void()> Schliesser;
private:
    QString caption_;
};

}  // namespace velkor
