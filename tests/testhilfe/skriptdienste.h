#pragma once
// Scripted services for tests and the headless runner: a fixed clock, answers
// to dialogs from a queue, a record of every message and program start, and
// watched programs that end when the test says so.
#include "platform/dienste.h"
#include <QList>
#include <deque>
#include <optional>

namespace velkor {

class SkriptDienste : public Dienste {
public:
    struct Start {
        QString programm;
        QStringList argumente;
        QString arbeitsordner;
        Fensterart art = Fensterart::Normal;
        Programmende beiEnde;   // set for a watched start until it has ended
    };

    QStringList Meldungen;              // every message box text, in order (OK and Yes/No)
    QStringList Titel;                  // the title of each of them
    QStringList Übereinander;           // message boxes shown while another box was open
    std::deque<bool> FrageAntworten;    // answers to Yes/No boxes; No when empty
    std::deque<QString> EingabeAntworten;  // answers to input boxes; "" when empty
    QStringList Eingabeaufforderungen;
    QList<Start> Starts;
    bool StartGelingt = true;
    // How every watched program that starts will end; while unset, they run until
    // BeendeProgramm. A set end is delivered as the event loop would: by the next
    // dialog, which runs its own loop, or by LiefereProgrammenden.
    std::optional<bool> Programmausgang;
    QDateTime Uhr = QDateTime(QDate(2026, 12, 14), QTime(10, 30, 0));
    QString Zwischenablage;
    // Width model of the scripted font: per character this share of the point size, in twips.
    double ZeichenbreiteFaktor = 10.0;

    void Meldung(const QString& text, const QString& titel) override;
    bool Frage(const QString& text, const QString& titel) override;
    QString Eingabe(const QString& aufforderung, const QString& titel, const QString& vorgabe) override;
    bool StarteProgramm(const QString& programm, const QStringList& argumente,
                        const QString& arbeitsordner, Fensterart art) override;
    bool StarteUndBeobachte(const QString& programm, const QStringList& argumente,
                            const QString& arbeitsordner, Fensterart art, Programmende beiEnde) override;
    // Ends the watched program of start i (index into Starts) as given.
    void BeendeProgramm(qsizetype i, bool gelungen);
    // Delivers the ends that Programmausgang has set and that are not yet delivered.
    void LiefereProgrammenden();
    QDateTime Jetzt() override { return Uhr; }
    void SetzeZwischenablage(const QString& text) override { Zwischenablage = text; }
    int Textbreite(const QString& text, double punktgrösse, bool fett) override;
    // What another program does right after an append of this one (a second window that
    // appends to the same file), so that two windows' appends interleave as the test says.
    std::function<void(const QString& pfad)> BeimAnhängen;
    void NachDemAnhängen(const QString& pfad) override {
        if (BeimAnhängen) BeimAnhängen(pfad);
    }

private:
    std::deque<std::pair<qsizetype, bool>> offeneEnden_;
    int offeneBoxen_ = 0;
    // Records a box and runs its own loop, which delivers the ends that are due.
    void ZeigeBox(const QString& text, const QString& titel);
};

}  // namespace velkor
