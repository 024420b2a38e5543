#pragma once
// The platform services on the desktop: Qt dialogs, detached processes, the
// system clipboard and font metrics.
#include "platform/dienste.h"
#include <QPointer>
#include <QProcess>
#include <QWidget>
#include <vector>

namespace velkor {

// The environment variable through which a program of this system is told how to
// show its window ("minimiert" or "maximiert"; otherwise normal).
inline constexpr char FensterartVariable[] = "VELKOR_FENSTERART";

// Shows a program's window as the program that started it wished.
void ZeigeWieGewünscht(QWidget* fenster);

class QtDienste : public Dienste {
public:
    QtDienste() = default;
    QtDienste(const QtDienste&) = delete;
    QtDienste& operator=(const QtDienste&) = delete;
    ~QtDienste() override;

    // Dialogs are shown over this window once it exists.
    void SetzeEltern(QWidget* eltern) { eltern_ = eltern; }

    void Meldung(const QString& text, const QString& titel) override;
    bool Frage(const QString& text, const QString& titel) override;
    QString Eingabe(const QString& aufforderung, const QString& titel, const QString& vorgabe) override;
    bool StarteProgramm(const QString& programm, const QStringList& argumente,
                        const QString& arbeitsordner, Fensterart art) override;
    bool StarteUndBeobachte(const QString& programm, const QStringList& argumente,
                            const QString& arbeitsordner, Fensterart art, Programmende beiEnde) override;
    QDateTime Jetzt() override;
    void SetzeZwischenablage(const QString& text) override;
    int Textbreite(const QString& text, double punktgrösse, bool fett) override;

private:
    QPointer<QWidget> eltern_;
    // The watched programs that still run.
    std::vector<QPointer<QProcess>> beobachtet_;
};

}  // namespace velkor
