#pragma once
// Scripted services for tests and the headless runner: a fixed clock, answers
// to dialogs from a queue, and a record of every message and program start.
#include "platform/dienste.h"
#include <QList>
#include <deque>

namespace velkor {

class SkriptDienste : public Dienste {
public:
    struct Start {
        QString programm;
        QStringList argumente;
        QString arbeitsordner;
        Fensterart art = Fensterart::Normal;
    };

    QStringList Meldungen;              // every message box text, in order (OK and Yes/No)
    QStringList Titel;                  // the title of each of them
    std::deque<bool> FrageAntworten;    // answers to Yes/No boxes; No when empty
    std::deque<QString> EingabeAntworten;  // answers to input boxes; "" when empty
    QStringList Eingabeaufforderungen;
    QList<Start> Starts;
    bool StartGelingt = true;
    QDateTime Uhr = QDateTime(QDate(2026, 12, 14), QTime(10, 30, 0));
    QString Zwischenablage;
    // Width model of the scripted font: per character this share of the point size, in twips.
    double ZeichenbreiteFaktor = 10.0;

    void Meldung(const QString& text, const QString& titel) override;
    bool Frage(const QString& text, const QString& titel) override;
    QString Eingabe(const QString& aufforderung, const QString& titel, const QString& vorgabe) override;
    bool StarteProgramm(const QString& programm, const QStringList& argumente,
                        const QString& arbeitsordner, Fensterart art) override;
    QDateTime Jetzt() override { return Uhr; }
    void SetzeZwischenablage(const QString& text) override { Zwischenablage = text; }
    int Textbreite(const QString& text, double punktgrösse, bool fett) override;
};

}  // namespace velkor
