#include "qt/qtdienste.h"
#include "qt/bindung.h"
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <cmath>

namespace velkor {

namespace {
QString fTitel(const QString& titel) {
    return titel.isEmpty() ? QStringLiteral("VELKOR") : titel;
}

// A text's lines end at CR LF, at CR or at LF, as in every file of the system.
QString fZeilen(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// A question that only its buttons answer: Escape and closing the box leave it open,
// so that no answer is given by accident (the shut-down question would end the
// program and lose the sheet).
class FesteFrage : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override {
        if (ereignis->matches(QKeySequence::Cancel)) {
            ereignis->accept();
            return;
        }
        QMessageBox::keyPressEvent(ereignis);
    }
    void closeEvent(QCloseEvent* ereignis) override {
        // A button that was pressed closes the box; nothing else does.
        if (clickedButton()) ereignis->accept();
        else ereignis->ignore();
    }
};
}  // namespace

void QtDienste::Meldung(const QString& text, const QString& titel) {
    QMessageBox box(QMessageBox::Information, fTitel(titel), fZeilen(text), QMessageBox::NoButton, eltern_);
    box.setDefaultButton(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
    box.exec();
}

bool QtDienste::Frage(const QString& text, const QString& titel) {
    FesteFrage box(QMessageBox::NoIcon, fTitel(titel), fZeilen(text), QMessageBox::NoButton, eltern_);
    QPushButton* ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(ja);
    box.exec();
    return box.clickedButton() == ja;
}

QString QtDienste::Eingabe(const QString& aufforderung, const QString& titel, const QString& vorgabe) {
    QInputDialog box(eltern_);
    box.setWindowTitle(fTitel(titel));
    box.setLabelText(fZeilen(aufforderung));
    box.setTextValue(vorgabe);
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("Abbrechen"));
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

namespace {

// Kurse is this system's own program: it reads the wish for a minimised window from
// the environment the main program starts it with. Other programs ignore it.
QProcessEnvironment fUmgebung(Fensterart art) {
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(QString::fromLatin1(FensterartVariable));
    if (art == Fensterart::Minimiert) umgebung.insert(QString::fromLatin1(FensterartVariable), QStringLiteral("minimiert"));
    if (art == Fensterart::Maximiert) umgebung.insert(QString::fromLatin1(FensterartVariable), QStringLiteral("maximiert"));
    return umgebung;
}

void Bereite(QProcess& prozess, const QString& programm, const QStringList& argumente,
             const QString& arbeitsordner, Fensterart art) {
    prozess.setProgram(programm);
    prozess.setArguments(argumente);
    prozess.setWorkingDirectory(arbeitsordner);
    prozess.setProcessEnvironment(fUmgebung(art));
}

}  // namespace

QtDienste::~QtDienste() {
    // A viewer or editor still open stays open after the program ends: its process
    // object is left behind, not destroyed (which would end the program), and tells
    // nobody of its end any more.
    for (const QPointer<QProcess>& p : beobachtet_)
        if (p) QObject::disconnect(p, nullptr, nullptr, nullptr);
}

bool QtDienste::StarteProgramm(const QString& programm, const QStringList& argumente,
                               const QString& arbeitsordner, Fensterart art) {
    QProcess prozess;
    Bereite(prozess, programm, argumente, arbeitsordner, art);
    return prozess.startDetached();
}

// The program is a child of this one, so that its end and exit code can be seen; it
// writes to this program's output and reads nothing, like a detached one.
bool QtDienste::StarteUndBeobachte(const QString& programm, const QStringList& argumente,
                                   const QString& arbeitsordner, Fensterart art, Programmende beiEnde) {
    auto* prozess = new QProcess;
    Bereite(*prozess, programm, argumente, arbeitsordner, art);
    prozess->setProcessChannelMode(QProcess::ForwardedChannels);
    prozess->setStandardInputFile(QProcess::nullDevice());
    prozess->start();
    // Only the start itself is awaited (a fork and an exec), not the program.
    if (!prozess->waitForStarted()) {
        delete prozess;
        return false;
    }
    std::erase_if(beobachtet_, [](const QPointer<QProcess>& p) { return p.isNull(); });
    beobachtet_.emplace_back(prozess);
    QObject::connect(prozess, &QProcess::finished, prozess,
                     [prozess, beiEnde = std::move(beiEnde)](int code, QProcess::ExitStatus status) {
                         prozess->deleteLater();
                         if (beiEnde) beiEnde(status == QProcess::NormalExit && code == 0);
                     });
    return true;
}

void ZeigeWieGewünscht(QWidget* fenster) {
    const QString art = qEnvironmentVariable(FensterartVariable);
    if (art == QStringLiteral("minimiert")) fenster->showMinimized();
    else if (art == QStringLiteral("maximiert")) fenster->showMaximized();
    else fenster->show();
}

QDateTime QtDienste::Jetzt() {
    return QDateTime::currentDateTime();
}

void QtDienste::SetzeZwischenablage(const QString& text) {
    if (QClipboard* c = QGuiApplication::clipboard()) c->setText(text);
}

// Pixels at 15 twips each, the scale the window is drawn in.
int QtDienste::Textbreite(const QString& text, double punktgrösse, bool fett) {
    const QFont schrift = fQtSchrift(QStringLiteral("Arial Narrow"), punktgrösse, fett);
    return static_cast<int>(std::lround(QFontMetricsF(schrift).horizontalAdvance(text) * TwipsProPixel));
}

}  // namespace velkor
