#pragma once
// Renders the control objects of a window as Qt widgets and keeps both in step:
// a property set by the program reaches the widget through the control's
// observer hook; what the user does reaches the control through its setters and
// events, so that a user edit raises the same events as a program edit.
#include "platform/steuerelemente.h"
#include <QFont>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

namespace velkor {

// 15 twips per pixel.
constexpr int TwipsProPixel = 15;

// The Qt font of a control's font name, size in points (8.25 when none is set) and weight;
// text widths are measured in the same font the controls are drawn in.
QFont fQtSchrift(const QString& name, double punktgrösse, bool fett);

// The top-left point of a place of the given size within the area that overlaps none of
// the occupied rectangles, 2 pixels off the area's edges: the top-left corner when free,
// else the top-right one, else the first free place row by row, else the top-left corner.
QPoint fFreierPlatz(const std::vector<QRect>& belegt, QSize fläche, QSize grösse);

// Gives the application a style that paints the back colours the controls set on
// their widgets; every program calls it once its QApplication exists.
void SetzeFensterstil();

// Key code of the KeyDown event for a Qt key, 0 for keys without one.
int fTastencode(int qtTaste, const QString& text);
// Shift state of the KeyDown event from Qt modifiers.
int fUmschaltung(Qt::KeyboardModifiers m);

class QtBindung : public QObject {
public:
    // form: the window; steuerelemente: every control, containers before their
    // children (the window itself may be among them and is skipped).
    QtBindung(Formular& form, const std::vector<Steuerelement*>& steuerelemente);
    ~QtBindung() override;

    QWidget* Fenster() const;
    QWidget* Widget(const Steuerelement* s) const;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    struct Eintrag {
        Steuerelement* steuerelement = nullptr;
        QPointer<QWidget> widget;
        int lagestand = -1;   // the control's settings of position and size already applied
        int selStart = -1;    // the caret position of a text box as the widget shows it
        int auswahlstand = 0;   // the program's settings of a combo box's selection already applied
        // A selection the program made as a click gave the box the focus, put back into
        // the edit line once the click is over (the press places the caret).
        bool auswahlNachKlick = false;
        int klickStart = 0, klickLänge = 0;
    };
    void Erzeuge(Steuerelement* s);
    void Verbinde(Eintrag& e);
    void Aktualisiere(Eintrag& e);
    void FolgeDerListe(Eintrag& e, Listenschritt schritt, int i);
    void MerkeSchreibmarke(Eintrag& e, int position);
    void MerkeAuswahl(Eintrag& e, const QLineEdit& zeile);
    void SetzeTabReihenfolge();
    void ZeichneFensterbild();
    Eintrag* EintragZu(QObject* objekt);

    Formular& form_;
    std::unique_ptr<QWidget> fenster_;
    std::vector<std::unique_ptr<Eintrag>> einträge_;
    std::map<const QObject*, Eintrag*> nachWidget_;
    std::map<const Steuerelement*, Eintrag*> nachSteuerelement_;
    bool aktualisiert_ = false;   // the program's values are being written into the widgets
};

}  // namespace velkor
