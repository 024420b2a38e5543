// Targets that drive the main window or its catalogues. The window is started once per
// run over a folder of its own; before every input it goes back to the state it had
// after its start-up, so that every input meets the same window.
#include "catalogue/definitionsdateien.h"
#include "catalogue/definitionslader.h"
#include "catalogue/eingebautelisten.h"
#include "catalogue/devisenkurse.h"
#include "catalogue/kataloglader.h"
#include "catalogue/listentext.h"
#include "catalogue/melder.h"
#include "catalogue/positionscode.h"
#include "catalogue/tabellenundmodelle.h"
#include "companions/bilanzo/bilanzo.h"
#include "engine/resultateprotokoll.h"
#include "fuzz/ordner.h"
#include "fuzz/ziele.h"
#include "platform/textdatei.h"
#include "platform/zahltext.h"
#include "testhilfe/skriptdienste.h"
#include "window/velka.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace velkor::fuzz {

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

// The main window started over its folder, and what start-up left in its engine.
struct Fenster {
    Ordner ordner;
    SkriptDienste dienste;
    std::unique_ptr<Velka> velka;
    Rechenkern start{dienste, QString()};   // the engine's state after start-up

    Fenster() {
        // An empty rate file of today: the start-up does not start Kurse.
        ordner.Schreibe(u("Kurse.csv"), QByteArray());
        ordner.Schreibe(u("Definitionen/Modelle/") + fModelldatei6A(), QByteArray());
        velka = std::make_unique<Velka>(dienste, ordner.pfad, Ausgabe{});
        velka->Form_Load();
        Merke();
        // The first input meets the window as every later one does.
        Zurück();
    }
    // The parts of the engine's state that a line changes.
    static void KopiereZustand(const Rechenkern& von, Rechenkern& nach) {
        nach.leser = von.leser;
        nach.stapel = von.stapel;
        nach.zeilen = von.zeilen;
        nach.anzeige = von.anzeige;
        nach.auswertung = von.auswertung;
        nach.protokoll = von.protokoll;
        nach.melder = von.melder;
    }
    void Merke() { KopiereZustand(velka->kern, start); }
    // Back to the state after start-up: the window's own initial state, the engine's
    // values and the record of the services. The messages file keeps the lines the
    // reports note: what a line computes does not depend on the wording of a message.
    void Zurück() {
        Velka& v = *velka;
        v.Taste_Click(5);
        KopiereZustand(start, v.kern);
        for (QString& notiz : v.ZeilenNotizen) notiz.clear();
        v.TextboxNotiz.SetText(QString());
        v.Combo[Suchzeilenfeld]->Clear();
        dienste.Meldungen.clear();
        dienste.Titel.clear();
        dienste.Starts.clear();
        dienste.Eingabeaufforderungen.clear();
        dienste.FrageAntworten.clear();
        dienste.EingabeAntworten.clear();
    }
    // Confirms a title in the title box, as the user does with Enter.
    void Titel(const QString& titel) {
        velka->TextboxNotiz.SetText(titel);
        velka->TextboxNotiz.LöseKeyDownAus(TasteEnter, 0);
    }
};

// The text of line n, component c, as the engine keeps it, has the form of a number as
// a formula writes one (a literal is kept as typed: ".5", "1e3", "-."), its value is
// finite, and its value text, as the program writes it, reads back to the same double.
void PrüfeWert(Fuzzlauf& lauf, const QByteArray& eingabe, const QString& wert, int n, int c) {
    if (wert.isEmpty()) return;
    static const QRegularExpression zahl(u("^[+-]?[0-9]*\\.?[0-9]*([eE][+-]?[0-9]+)?$"));
    const QString stelle = u("§%1, Komponente %2: «%3»").arg(n).arg(c).arg(wert);
    lauf.Prüfe(zahl.match(wert).hasMatch(),
               stelle + u(" ist keine Zahl"), eingabe);
    const double x = fZahl(wert);
    lauf.Prüfe(std::isfinite(x), stelle + u(" ist keine endliche Zahl"), eingabe);
    if (!std::isfinite(x)) return;
    const QString text = fZahlText(x);
    const double zurück = fZahl(text);
    lauf.Prüfe(!text.isEmpty() && std::isfinite(zurück) && fZahlText(zurück) == text,
               stelle + u(" als Werttext «%1» liest sich als %2 zurück").arg(text, fZahlText(zurück)), eingabe);
}

void PrüfeZeile(Fuzzlauf& lauf, const QByteArray& eingabe, const Rechenkern& k, int n) {
    for (int c = 0; c < KomponentenAnzahl; ++c) PrüfeWert(lauf, eingabe, k.zeilen.ZeilenMasszahl[n][c], n, c);
}

void PrüfeStapel(Fuzzlauf& lauf, const QByteArray& eingabe, const Stapel& s) {
    const int grenze = StapelPlätze - 1;
    lauf.Prüfe(s.nWerte >= 0 && s.nWerte <= grenze && s.nMasse >= 0 && s.nMasse <= grenze && s.nImaginärwerte >= 0 &&
                   s.nImaginärwerte <= grenze,
               u("Stapel ausserhalb 0 bis %1: Werte %2, Masse %3, Imaginärwerte %4")
                   .arg(grenze)
                   .arg(s.nWerte)
                   .arg(s.nMasse)
                   .arg(s.nImaginärwerte),
               eingabe);
}

QStringList fZeilen(const QByteArray& eingabe) { return QString::fromUtf8(eingabe).split(QLatin1Char('\n')); }

// The lines of a saved model as they are compared: saving writes a line's label anew in
// file form and drops one label the line held in front, and a line without a title gets
// " = " in front; so labels behind the file label and runs of blanks do not count.
QStringList fVergleichsform(const QByteArray& bytes) {
    static const QRegularExpression weitereKöpfe(u("^(§\\d\\d\\))(\\s*§\\d{1,2}[,)])+"));
    static const QRegularExpression blanks(u(" {2,}"));
    QStringList zeilen = fZeilenVon(fDefinitionstextVon(bytes, fKodierungVon(bytes)));
    for (QString& z : zeilen) z = z.replace(weitereKöpfe, u("\\1")).replace(blanks, u(" "));
    return zeilen;
}

// The catalogues alone, in a folder of their own.
struct Katalogumgebung {
    Ordner ordner;
    SkriptDienste dienste;
    Katalogkern k{dienste, ordner.pfad};
};

// The last model of a model file: the bytes from its last line that begins with a
// model head on. Saving appends its model last, and may first cut off what a killed
// save left, so the new model is not always what follows the old bytes.
QByteArray fLetztesModell(const QByteArray& bytes) {
    for (qsizetype p = bytes.lastIndexOf("[__"); p >= 0; p = p > 0 ? bytes.lastIndexOf("[__", p - 1) : -1)
        if (p == 0 || bytes[p - 1] == '\r' || bytes[p - 1] == '\n') return bytes.mid(p);
    return QByteArray();
}

}  // namespace

void Zeile(Fuzzlauf& lauf, const QByteArray& eingabe) {
    Fenster& f = lauf.Zustand<Fenster>();
    Velka& v = *f.velka;
    const QStringList zeilen = fZeilen(eingabe);
    const int anzahl = std::min<int>(static_cast<int>(zeilen.size()), ZeilenAnzahl);
    for (int n = 0; n < anzahl; ++n) {
        v.TextboxFormel[n]->SetText(zeilen[n]);
        v.TextboxFormel[n]->LöseKeyDownAus(TasteEnter, 0);
        PrüfeStapel(lauf, eingabe, v.kern.stapel);
        PrüfeZeile(lauf, eingabe, v.kern, n);
    }
    // A line may also change what other lines hold.
    for (int n = 0; n < ZeilenAnzahl; ++n) PrüfeZeile(lauf, eingabe, v.kern, n);
    f.Zurück();
}

void Meldungen(Fuzzlauf& lauf, const QByteArray& eingabe) {
    Katalogumgebung& m = lauf.Zustand<Katalogumgebung>();
    const QString datei = u("Definitionen/Aufmachung/VELKOR_Meldungen.txt");
    m.ordner.Schreibe(datei, eingabe);
    for (int nummer : {1, 116, 140, 187, 307, 999}) {
        fMeldungsZeile(m.k, nummer);
        // Each the first error of a computation of its own, so that it is shown and noted.
        m.k.melder.FehlerAnzahl = 0;
        MeldeFehler(m.k, u("Fuzz"), nummer, u("Text¸ «Teil»"));
        // The file is only appended to, and has a line for every number reported.
        const QByteArray jetzt = m.ordner.Lies(datei);
        lauf.Prüfe(jetzt.startsWith(eingabe), u("die Meldungsdatei wurde nicht nur ergänzt"), eingabe);
        for (int n : {98, 99, nummer})
            lauf.Prüfe(!fMeldungsZeile(m.k, n).isEmpty(), u("keine Zeile für Meldung %1").arg(n), eingabe);
    }
    m.k.melder = {};
    m.dienste.Meldungen.clear();
    m.dienste.Titel.clear();
}

void Tabelle(Fuzzlauf& lauf, const QByteArray& eingabe) {
    struct Tabellen {
        Ordner ordner;
        SkriptDienste dienste;
        Katalogkern k{dienste, ordner.pfad};
        QString suchtext;   // the search text of the built-in lists
        Tabellen() {
            ordner.Schreibe(u("Definitionen/Kennwerte/1E Kennwerte.txt"), QByteArray());
            LadeKataloge(k);
            suchtext = k.listen.Suchtext.left(k.listen.Suchtext.size() - k.listen.TabellenListe.size() -
                                              k.listen.FormelnListe.size());
        }
    };
    Tabellen& t = lauf.Zustand<Tabellen>();
    t.ordner.Schreibe(u("Definitionen/Kennwerte/1E Kennwerte.txt"), eingabe);
    t.k.listen.Suchtext = t.suchtext;
    LadeTabellen(t.k);
    // A line of the file never opens a list of its own: the table list has one head.
    lauf.Prüfe(t.k.listen.TabellenListe.count(fKopfmarke()) == 1,
               u("die Tabelle öffnet weitere Listen: ") + t.k.listen.TabellenListe.left(200), eingabe);
}

void Modell(Fuzzlauf& lauf, const QByteArray& eingabe) {
    struct Modelle : Fenster {
        QString suchtext = velka->kern.listen.Suchtext.left(velka->kern.listen.Suchtext.indexOf(u("6A") + fKopfmarke()));
    };
    Modelle& m = lauf.Zustand<Modelle>();
    Velka& v = *m.velka;
    Rechenkern& k = v.kern;
    const QString name6A = u("Definitionen/Modelle/") + fModelldatei6A();
    m.ordner.Schreibe(name6A, eingabe);
    m.ordner.Schreibe(u("Definitionen/Modelle/6B Modelle.txt"), eingabe);

    // The model lists read anew, as at start-up.
    for (QChar z : u("ABCDEFG")) v.Combo[static_cast<std::size_t>(fnCombo(k, QLatin1Char('6') + z))]->Clear();
    k.listen.FormelnListe.clear();
    k.dateien.GesammelteModelle.clear();
    k.dateien.GesammelteTitel.clear();
    k.dateien.Vorrat.reset();   // what the start-up left for later belongs to its files
    k.listen.Suchtext = m.suchtext;
    fDefinitionsDatei(k, QString());
    LadeFormeln(k);

    // Walks through a list from an item on, as the user does with the arrow keys.
    Kombifeld& liste6A = *v.Combo[static_cast<std::size_t>(fnCombo(k, u("6A")))];
    auto gehe = [&](int ab) {
        for (int i = ab; i < liste6A.ListCount() && i < ab + 400; ++i) liste6A.SetListIndex(i);
    };
    // Saves the sheet and gives the model it appended to 6A. The number the save reports
    // (unless errors counted before keep the report from being shown) and keeps as its
    // model number is the one that reading 6A gives the model's head.
    auto bewahre = [&] {
        m.Titel(u("Fuzz Modell"));
        m.dienste.Meldungen.clear();
        v.TasteNotiereModell_Click();
        const QByteArray datei = m.ordner.Lies(name6A);
        static const QRegularExpression nummer(u("No\\. (\\d+)"));
        const QString gemeldet = nummer.match(m.dienste.Meldungen.value(0)).captured(1);
        const QString gelesen = QString::number(fAnzahlModellköpfe(datei.left(datei.lastIndexOf("[__Fuzz Modell."))) + 1);
        lauf.Prüfe((m.dienste.Meldungen.isEmpty() || gemeldet == gelesen) && k.dateien.Modellnummer == gelesen,
                   u("gemeldet als No. «%1», gelesen als No. %2, Modellnummer «%3»; Meldungen: %4")
                       .arg(gemeldet, gelesen, k.dateien.Modellnummer, m.dienste.Meldungen.join(u(" | "))),
                   eingabe);
        return fLetztesModell(datei);
    };
    gehe(1);
    const int neu = liste6A.ListCount();
    const QByteArray erstes = bewahre();
    gehe(neu);
    const QByteArray zweites = bewahre();
    // A model saved and loaded again is saved with the same lines.
    lauf.Prüfe(fVergleichsform(erstes) == fVergleichsform(zweites),
               u("geladen und wieder bewahrt gibt andere Zeilen:\n«%1»\n«%2»")
                   .arg(QString::fromUtf8(erstes.toPercentEncoding(" §[]^()=!_./,<>*+-¨")),
                        QString::fromUtf8(zweites.toPercentEncoding(" §[]^()=!_./,<>*+-¨"))),
               eingabe);
    m.Zurück();
}

void Einstellungen(Fuzzlauf& lauf, const QByteArray& eingabe) {
    Fenster& f = lauf.Zustand<Fenster>();
    const QString name = u("VELKOR_Einstellungen.txt");
    f.ordner.Schreibe(name, eingabe);
    // The program ends twice (No to staying loaded): each end rewrites the file.
    auto ende = [&] {
        f.dienste.FrageAntworten = {false};
        int cancel = 0;
        f.velka->Form_Unload(cancel);
        return LiesTextdatei(fPfad(f.ordner.pfad, name)).value_or(QStringList());
    };
    const QStringList erstes = ende();
    const QStringList zweites = ende();
    lauf.Prüfe(erstes.size() == 4 && zweites.size() == 4, u("die Einstellungen haben nicht vier Zeilen"), eingabe);
    if (erstes.size() == 4 && zweites.size() == 4) {
        lauf.Prüfe(erstes.mid(0, 2) == zweites.mid(0, 2), u("die ersten Zeilen der Einstellungen ändern sich"), eingabe);
        // The run count, a whole number within 15 digits, goes up by one.
        auto anzahl = [](const QString& zeile) { return fStrikteZahl(zeile.mid(zeile.indexOf(u("= ")) + 2)); };
        const auto a = anzahl(erstes[2]), b = anzahl(zweites[2]);
        if (erstes[2].contains(u("= ")) && a && std::abs(*a) < 1e12 && *a == std::floor(*a))
            lauf.Prüfe(b && *b == *a + 1, u("die Aufrufanzahl zählt nicht: %1, dann %2").arg(erstes[2], zweites[2]),
                       eingabe);
    }
    f.Zurück();
}

void Protokoll(Fuzzlauf& lauf, const QByteArray& eingabe) {
    // A sheet of plain, complex and vector values, calculated at every input.
    struct Blatt : Fenster {
        SkriptDienste bilanzoDienste;
        std::unique_ptr<velkor::Bilanzo> bilanzo;   // laid out once; it reads the log at every input
        Blatt() {
            const char* zeilen[] = {"§0, r = 2 m",
                                    "§1, A = <pi>*§0^2",
                                    "§2, z = (3m+!4m)",
                                    "§3, k = 0.000000000000001 m/s",
                                    "§4, n = -0.000012345 kg",
                                    "§5, g = 150000000000000000000 s",
                                    "§6, x = 3 s @ §0 › 1 m",
                                    "§7, v = <5m\\_30°>"};
            for (int n = 0; n < 8; ++n) velka->TextboxFormel[n]->SetText(u(zeilen[n]));
            Merke();
            bilanzo = std::make_unique<velkor::Bilanzo>(bilanzoDienste, ordner.pfad);
            bilanzo->FindeProgramm = [](const QString&) { return QString(); };
            bilanzo->Form_Load();
        }
    };
    Blatt& b = lauf.Zustand<Blatt>();
    Velka& v = *b.velka;
    b.ordner.Schreibe(fProtokollName(), eingabe);
    LegeProtokollAn(v.kern);   // as the start-up reads it
    const qint64 vorher = b.ordner.Lies(fProtokollName()).size();
    const QString titel = u("Fuzz Protokoll");
    v.TextboxNotiz.SetText(titel);
    v.TextboxNotiz.SetBackColor(FarbeWeiss);
    v.Taste[0]->LöseClickAus();
    const QStringList felder = fProtokollZeilenfelder(v.kern, v.kern.zeilen, v.kern.protokoll, v.AlleFormeltexte()).split(QLatin1Char(';'));
    // Written unless it repeats the last line of the log.
    if (b.ordner.Lies(fProtokollName()).size() > vorher) {
        velkor::Bilanzo& bilanzo = *b.bilanzo;
        bilanzo.TC.SetText(titel);
        bilanzo.TC_Click();
        const int zeile = bilanzo.ZeilenIndex - 1;
        // The log may hold more lines of the title than Bilanzo keeps.
        if (zeile >= 0 && bilanzo.Übersicht.ZeilenÜberzählig == 0) {
            for (int n = 0; n < ZeilenAnzahl; ++n) {
                const QStringList teile = felder.value(3 * n + 1).split(u("¦"));
                for (int c = 0; c < KomponentenAnzahl; ++c) {
                    const QString geschrieben = c < teile.size() ? teile[c] : QString();
                    const QString gelesen = bilanzo.Masswerte(zeile, n, c);
                    lauf.Prüfe(geschrieben.isEmpty() == gelesen.isEmpty() && fZahl(geschrieben) == fZahl(gelesen),
                               u("§%1, Komponente %2: geschrieben «%3», von Bilanzo gelesen «%4»")
                                   .arg(n)
                                   .arg(c)
                                   .arg(geschrieben, gelesen),
                               eingabe);
                }
            }
        }
        b.bilanzoDienste.Meldungen.clear();
        b.bilanzoDienste.Titel.clear();
    }
    v.TextboxNotiz.SetText(QString());
    Rechenkern& k = v.kern;
    k.leser = b.start.leser;
    k.stapel = b.start.stapel;
    k.zeilen = b.start.zeilen;
    k.anzeige = b.start.anzeige;
    k.auswertung = b.start.auswertung;
    k.protokoll = b.start.protokoll;
    k.melder = b.start.melder;
    b.dienste.Meldungen.clear();
    b.dienste.Titel.clear();
}

void Zeitstempel(Fuzzlauf& lauf, const QByteArray& eingabe) {
    Fenster& f = lauf.Zustand<Fenster>();
    Velka& v = *f.velka;
    f.ordner.Schreibe(u("VELKOR_Zeitstempel.txt"), eingabe);
    // The periods of all projects and of project 1, and the last project's whole time:
    // each entry totals its period from the file.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 59}) {
        if (i >= v.ComboProjektZeitstempel.ListCount()) break;
        v.ComboProjektZeitstempel.SetListIndex(i);
        const QString summe = v.Combo[Suchzeilenfeld]->Text();
        const qsizetype gleich = summe.lastIndexOf(u(" = "));
        const auto stunden = fStrikteZahl(summe.mid(gleich + 3).chopped(summe.endsWith(u(" h")) ? 2 : 0));
        lauf.Prüfe(gleich >= 0 && summe.endsWith(u(" h")) && stunden && std::isfinite(*stunden),
                   u("die Summe ist keine Zahl von Stunden: ") + summe, eingabe);
    }
    v.BuchungsProjekt = 0;
    f.Zurück();
}

void Kursdatei(Fuzzlauf& lauf, const QByteArray& eingabe) {
    struct Kataloge : Katalogumgebung {
        // The built-in catalogue the codes are checked against, loaded at the first code
        // and kept: it does not depend on the rates.
        Codeprüfung codes{dienste, ordner.pfad};
        bool eingebauteGeprüft = false;
        std::optional<QString> währungen;   // the currency units checked last
        const QString nachGeld = fEinheitenNachGeld();
    };
    Kataloge& kat = lauf.Zustand<Kataloge>();
    Katalogkern& k = kat.k;
    // Every unit, the currencies among them, has a finite factor.
    const auto prüfeFaktoren = [&] {
        for (int i = 1; i <= fBelegteZeilen(k.tabellen.AnzahlEinheiten, k.tabellen.Einheiten); ++i) {
            const Katalogeintrag& e = k.tabellen.Einheiten[static_cast<std::size_t>(i)];
            const auto faktor = fStrikteZahl(e.Wert);
            lauf.Prüfe(faktor && std::isfinite(*faktor),
                       u("Einheit %1 «%2» hat keinen endlichen Faktor: «%3»").arg(i).arg(e.Symbole[1], e.Wert),
                       eingabe);
        }
    };
    // The units before the money units do not depend on the rates: they are checked
    // once, in the whole unit list as the main program loads it without rates.
    if (!kat.eingebauteGeprüft) {
        kat.eingebauteGeprüft = true;
        LadeKataloge(k);
        prüfeFaktoren();
    }
    kat.ordner.Schreibe(u("Kurse.csv"), eingabe);
    fDevisenkursEinheiten(k, kat.codes);
    // The money units and the units after them, which an entry of the rates could
    // change, are loaded by the unit loader as they stand in the unit list; only when
    // the rates give other currency units than the input before (the same rows were
    // checked then).
    if (kat.währungen != k.dateien.Währungseinheiten) {
        kat.währungen = k.dateien.Währungseinheiten;
        k.listen.EinheitenListe = k.dateien.Währungseinheiten + kat.nachGeld;
        LadeListe(k, Katalogart::Einheiten);
        prüfeFaktoren();
        // The rows go again: an input keeps nothing it allocated, so that the fuzzer
        // does not take the state for a leak and search the heap after every input.
        std::fill_n(k.tabellen.Einheiten.begin() + 1, fBelegteZeilen(k.tabellen.AnzahlEinheiten, k.tabellen.Einheiten),
                    Katalogeintrag{});
    }
    k.melder = {};
    kat.dienste.Meldungen.clear();
    kat.dienste.Titel.clear();
}

}  // namespace velkor::fuzz
