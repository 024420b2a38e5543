#pragma once
// Bilanzo: the results of one model title from the results log, per formula line
// and component with unit, minimum and maximum, and the extract of that title as
// a table file opened in a spreadsheet viewer.
#include "platform/dienste.h"
#include "platform/groessen.h"
#include "platform/steuerelemente.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace velkor {

// The two-significant-digit form of a number text (12345 gives 12E3, 123.4 gives 120).
QString fZweiStellen(const QString& text);
// Sum of the digits 1 to 9 in the text, in plain decimal.
QString fQuersumme(const QString& text);
// File name of the extract of a title; "" for a title without letters.
QString fAuszugsDateiname(const QString& titel);

class Bilanzo {
public:
    static constexpr int AnzahlZellen = 136;
    static constexpr int MaxZeilen = 250;
    // Prefixes by position 1 to 49, for the factors 10^-24 to 10^24; "." has no symbol.
    static inline const QString VorsatzReihe =
        QStringLiteral("y..z..a..f..p..n..µ..mcd_Dhk..M..G..T..P..E..Z..Y");
    static constexpr qint16 StandardIndex = 24;

    // programmordner: the folder of the program and of the results log (the working folder).
    Bilanzo(Dienste& dienste, QString programmordner);

    // --- controls of the window ---
    Formular Form1{QStringLiteral("Form1")};
    Kombifeld TC{QStringLiteral("TC")};
    Textfeld VT{QStringLiteral("VT")};
    Textfeld BT{QStringLiteral("BT")};
    Textfeld PT{QStringLiteral("PT")};
    Rahmen FR{QStringLiteral("FR")};
    std::array<std::unique_ptr<Beschriftung>, 4> TL;
    std::array<std::unique_ptr<Beschriftung>, AnzahlZellen> BL;
    std::array<std::unique_ptr<Kombifeld>, AnzahlZellen> VC;
    std::array<std::unique_ptr<Textfeld>, AnzahlZellen> ET;
    std::array<std::unique_ptr<Textfeld>, AnzahlZellen> KT;
    std::array<std::unique_ptr<Textfeld>, AnzahlZellen> GT;
    Schaltfläche Anzeigen{QStringLiteral("Anzeigen")};

    // Every control, containers before their children (for the binding).
    std::vector<Steuerelement*> AlleSteuerelemente();

    // --- events ---
    void Form_Load();
    void Zeigen(bool Ja);
    void TC_Click();
    void VC_Click(qint16 Index);
    void Anzeigen_Click();

    // --- reading pass ---
    void Lesen();
    void LiesSpalte();
    void LiesSubSpalte();
    void LiesZeit();
    void LiesTitel();
    void LiesFormel();
    void Liesmass();
    void Klassiere(qint16 Masstyp);
    void MeldeZeileSpalte(bool flag, const QString& text);
    // One message at the end of a pass for what it left out, replaced or skipped.
    void MeldeÜbersicht();

    // The viewer's program for an extract, found by name on the search path; "" when
    // not installed. Tests replace it.
    std::function<QString(const QString&)> FindeProgramm;

    // --- window state ---
    std::array<QString, 4> Endung;
    int VorsatzPosition = 25;
    QString GrammVorsatz;
    bool Bereit = false;
    bool Gelesen = false;
    bool TitelGewählt = false;
    QString GewählterTitel;

    // --- pass state ---
    QString Zeile;
    QString Spalte;
    QString SubSpalte;
    int ZeilenNr = 0;      // wide enough for any log length
    qint16 SpaltenNr = 0;
    QString ZeilenTitel;
    // What a pass reports once at its end, with the place of the first case.
    struct Passübersicht {
        long long ZeilenÜberzählig = 0;   // rows of the title beyond the stored ones
        long long Ersetzt = 0;            // formula texts that differ from the first of their line
        QString ErstesErsetzt;
        long long OhneNummer = 0;         // formula fields whose label does not name their place
        QString ErstesOhneNummer;
        long long Beschädigt = 0;         // value parts that are no finite number
        QString ErstesBeschädigt;
        std::array<QStringList, AnzahlZellen> Einheiten;   // the units each cell met, in order
    } Übersicht;

    // --- per-title tables ---
    qint16 ZeilenIndex = 0;
    std::array<QString, MaxZeilen + 1> Zeitpunkte;
    std::array<QString, ZeilenAnzahl> Formeltexte;
    // Value text of row r (0..250), formula line n (0..27), component k (0..3).
    QString& Masswerte(int r, int n, int k) { return masswerte_[static_cast<std::size_t>((r * 28 + n) * 4 + k)]; }
    std::array<QString, 112> ZellEinheiten;
    qint16 ParagrafNr = 0;
    QString ErsteZeit;
    QString LetzteZeit;
    qint16 AnzahlMasszahlen = 0;

    QString Programmordner;

private:
    // The five controls of cell c: label, prefix list, unit, minimum, maximum.
    std::array<Steuerelement*, 5> fZelle(int c);
    // "Zeile, Spalte = " with the line and field being read.
    QString fZeileSpalte() const;
    // The prefix position of a cell's prefix list as the extract takes it.
    int fZellVorsatzPosition(int c) const;
    void LöscheTitelTabellen();

    Dienste& dienste_;
    std::vector<QString> masswerte_;
    bool vorsatzSperre_ = false;   // the program itself resets the prefix lists
    QSet<QString> gelisteteTitel_;  // the titles in the title list
};

}  // namespace velkor
