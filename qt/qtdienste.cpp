#include "qt/qtdienste.h"
#include "qt/bindung.h"
#include <QClipboard>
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
}  // namespace

void QtDienste::Meldung(const QString& text, const QString& titel) {
    QMessageBox::information(eltern_, fTitel(titel), text, QMessageBox::Ok);
}

bool QtDienste::Frage(const QString& text, const QString& titel) {
    QMessageBox box(QMessageBox::NoIcon, fTitel(titel), text, QMessageBox::Yes | QMessageBox::No,
                    eltern_);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

QString QtDienste::Eingabe(const QString& aufforderung, const QString& titel, const QString& vorgabe) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(eltern_, fTitel(titel), aufforderung, QLineEdit::Normal, vorgabe, &ok);
    return ok ? text : QString();
}

// The window state wished for is left to the desktop: a detached process
// cannot be told how to show its window in a portable way.
bool QtDienste::StarteProgramm(const QString& programm, const QStringList& argumente,
                               const QString& arbeitsordner, Fensterart) {
    return QProcess::startDetached(programm, argumente, arbeitsordner);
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
