#include "companions/bilanzo/bilanzo.h"

#include "platform/programmwahl.h"
#include "platform/textdatei.h"
#include "platform/zahltext.h"
#include "platform/zeilenleser.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace velkor {

namespace {

const QString Protokollname = QStringLiteral("VELKOR_Resultate.csv");
const QByteArray Utf8Marke("\xEF\xBB\xBF");

// Date-and-time value of a time stamp dd.mm.yyyy hh:mm:ss; nullopt for any other text.
// Read by hand: every data line's time is compared several times per pass, and the
// general date parser would take most of the pass on a long log.
std::optional<qint64> fZeitwert(const QString& text) {
    const QString t = text.trimmed();
    if (t.size() != 19 || t.at(2) != u'.' || t.at(5) != u'.' || t.at(10) != u' ' || t.at(13) != u':' ||
        t.at(16) != u':')
        return std::nullopt;
    const auto zahl = [&t](qsizetype ab, qsizetype länge) -> int {
        int z = 0;
        for (qsizetype i = ab; i < ab + länge; ++i) {
            if (!fIstDezimalziffer(t.at(i))) return -1;
            z = z * 10 + (t.at(i).unicode() - u'0');
        }
        return z;
    };
    const int jahr = zahl(6, 4), monat = zahl(3, 2), tag = zahl(0, 2);
    const int stunde = zahl(11, 2), minute = zahl(14, 2), sekunde = zahl(17, 2);
    if (jahr < 0 || monat < 0 || tag < 0 || stunde < 0 || minute < 0 || sekunde < 0) return std::nullopt;
    const QDate datum(jahr, monat, tag);
    const QTime zeit(stunde, minute, sekunde);
    if (!datum.isValid() || !zeit.isValid()) return std::nullopt;
    return datum.toJulianDay() * 86400 + zeit.msecsSinceStartOfDay() / 1000;
}

// The text up to the first separator goes into teil and leaves text with the separator;
// without a separator the whole text goes.
void TrenneAb(QString& text, QChar trenner, QString& teil) {
    const qsizetype p = text.indexOf(trenner);
    if (p < 0) {
        teil = text;
        text.clear();
    } else {
        teil = text.left(p);
        text = text.mid(p + 1);
    }
}

// The line number of a readable label "§n," at the head of a formula field (the comma
// its 3rd or 4th character, n from 0 to 27); nullopt for any other text.
std::optional<int> fKopfnummer(const QString& formel) {
    const qsizetype komma = formel.indexOf(QLatin1Char(','));
    if (!formel.startsWith(u'§') || (komma != 2 && komma != 3)) return std::nullopt;
    const QString nummer = formel.mid(1, komma - 1);
    if (!fNurZiffern(nummer)) return std::nullopt;
    const int n = nummer.toInt();
    return n <= LetzteZeile ? std::optional<int>(n) : std::nullopt;
}

// A formula field as logs before labels hold it gets the label the main program gives
// it today: "§n, ", and "= " where the text has no "=" before its condition. So an
// older row and a newer one of the same formula read alike.
QString fMitKopf(const QString& formel, int n) {
    const qsizetype gleich = formel.indexOf(QLatin1Char('='));
    const qsizetype at = formel.indexOf(QLatin1Char('@'));
    const bool ohneGleich = gleich < 0 || (at >= 0 && at < gleich);
    return QStringLiteral("§") + QString::number(n) + QStringLiteral(", ") +
           (ohneGleich ? QStringLiteral("= ") : QString()) + formel;
}

// A log line as the main program meant it. An editor that merged two machines' logs may
// have saved them in UTF-8: a line whose bytes the text-file module takes for UTF-8 (as
// it takes definition files) is read so. Line by line, so that a pass keeps its small
// memory and a file merged of both encodings reads too.
QString fProtokollzeile(const QString& ansi) {
    // Every character beyond ASCII in UTF-8 begins with a byte 0xC2 to 0xF4 (the mark
    // too): a line without one is no UTF-8 beyond ASCII, and asking costs a pass half
    // its time on a long log.
    if (std::none_of(ansi.cbegin(), ansi.cend(), [](QChar c) { return c.unicode() >= 0xC2 && c.unicode() <= 0xF4; }))
        return ansi;
    QByteArray bytes = fAlsAnsi(ansi);   // the line's own bytes: Windows-1252 reads every byte back
    if (fKodierungVon(bytes) == Kodierung::Ansi) return ansi;
    if (bytes.startsWith(Utf8Marke)) bytes.remove(0, Utf8Marke.size());
    return QString::fromUtf8(bytes);
}

// A data line of the log: not blank, not the header, and holding a "§" or beginning with
// a time stamp (rows of logs before labels hold no "§" at all).
bool fIstDatenzeile(const QString& zeile) {
    if (fOhneRandBlanks(zeile).isEmpty() || zeile.startsWith(QStringLiteral("Rechenzeitpunkt;"))) return false;
    return zeile.contains(u'§') || fZeitwert(zeile.left(zeile.indexOf(QLatin1Char(';')))).has_value();
}

// A letter is a character whose two case forms differ.
bool fIstBuchstabe(QChar c) { return fGrossZeichen(c) != fKleinZeichen(c); }

// A shown minimum or maximum scaled by 10^(25 - p), the factor held in single precision,
// rounded to 3 decimals.
QString fSkaliert(const QString& wert, int p) {
    const float f = static_cast<float>(std::pow(10.0, 25 - p));
    return fZahlText(fRundeGerade(fZahl(wert) * static_cast<double>(f), 3));
}

// A value text of the extract, scaled by 10^(25 - p) for the prefix at position p, with
// the significant digits of a value text: 4.7E-06 F in µF gives 4.7, 0.00045 A without a
// prefix stays 0.00045. The power of ten is exact and a negative one divides, so the
// factor adds no digits of its own.
QString fAuszugswert(const QString& wert, int p) {
    const int hoch = 25 - p;
    const double v = fZahl(wert);
    const double zehner = std::pow(10.0, std::abs(hoch));
    const double s = hoch >= 0 ? v * zehner : v / zehner;
    if (std::isfinite(s) && (v == 0 || std::fabs(s) >= std::numeric_limits<double>::min())) return fZahlText(s);
    // Beyond the range of numbers: the value's own digits with the exponent moved.
    const QString text = fZahlText(v);
    const qsizetype e = text.indexOf(QLatin1Char('E'));
    const int exponent = (e < 0 ? 0 : text.mid(e + 1).toInt()) + hoch;
    return (e < 0 ? text : text.left(e)) + (exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) +
           QString::number(std::abs(exponent));
}

// The file of a title's extract in the folder: the designed name where it is free or
// already holds this title (the first line of an extract is its title), else the first
// of "name(2).csv", "name(3).csv", … that is free or holds it. So a title finds its own
// file again on every run without a register, and two titles never share one. No
// designed name looks like a variant: after its comma come digits only.
QString fAuszugsDateiFür(const QString& ordner, const QString& titel) {
    const QString name = fAuszugsDateiname(titel);
    if (name.isEmpty()) return name;
    const QString ersteZeile = fAusAnsi(fAlsAnsi(titel));   // the title as the file holds it
    const QString stamm = name.chopped(4);                    // without ".csv"
    for (int i = 1;; ++i) {
        const QString kandidat = i == 1 ? name : stamm + QLatin1Char('(') + QString::number(i) + QStringLiteral(").csv");
        const QFileInfo datei(fPfad(ordner, kandidat));
        if (!datei.exists() && !datei.isSymLink()) return kandidat;
        Zeilenleser leser(datei.filePath());
        QString erste;
        if (leser.NächsteZeile(erste) && erste == ersteZeile) return kandidat;
    }
}

}  // namespace

QString fZweiStellen(const QString& text) {
    const double a = fZahl(text);
    if (a == 0) return QStringLiteral("0");
    if (!std::isfinite(a)) return QString();   // no digits to show; the reader skips such values
    const double e = std::floor(std::log(std::fabs(a)) / std::log(10.0));
    double m = std::floor(10.0 * a / std::pow(10.0, e));
    // Below about 1E-308 the power of ten is no longer a double; the wider type still holds it.
    if (!std::isfinite(m)) m = static_cast<double>(std::floor(10.0L * a / std::pow(10.0L, static_cast<long double>(e))));
    if (std::fabs(e) > 3)
        return QString::number(static_cast<long long>(m)) + QLatin1Char('E') +
               QString::number(static_cast<long long>(e - 1));
    return fZahlText(m * std::pow(10.0, e - 1));
}

QString fQuersumme(const QString& text) {
    int summe = 0;
    for (const QChar c : text)
        if (c >= u'1' && c <= u'9') summe += c.unicode() - u'0';
    return QString::number(summe);
}

QString fAuszugsDateiname(const QString& titel) {
    QString t = titel;
    if (fGross(t) == fKlein(t)) return QString();
    while (!t.isEmpty() && !fIstBuchstabe(t.at(0))) t.remove(0, 1);
    const QString summe = fQuersumme(t);

    const QString trenner = QStringLiteral(" :.,-");
    const QString entfernt = QStringLiteral("0123456789()[]+;\\/!?'\"");
    for (int i = 0; i < 22; ++i) {
        if (i < 5) {
            const QString s(trenner.at(i));
            ErsetzeSolangeVorhanden(t, s + s, s);
            t.replace(s, QStringLiteral("_"));
        }
        t.remove(entfernt.at(i));
    }

    QString kürzel;
    for (qsizetype j = 0; j < t.size(); ++j) {
        if (j < 7) kürzel += t.at(j);
        if (j >= 6 && t.at(j) == u'_') {
            kürzel += QLatin1Char('_');
            if (j + 1 < t.size()) kürzel += t.at(j + 1);
        }
    }
    ErsetzeSolangeVorhanden(kürzel, QStringLiteral("__"), QStringLiteral("_"));

    QString name = kürzel + QLatin1Char(',') + summe + QStringLiteral(".csv");
    name.replace(QStringLiteral("_,"), QStringLiteral(","));
    // Characters that no file system takes in a name.
    for (const QChar c : {QChar(u'*'), QChar(u'<'), QChar(u'>'), QChar(u'|')}) name.remove(c);
    QString sicher;
    for (const QChar c : name)
        if (c.unicode() >= 32) sicher += c;
    return sicher;
}

Bilanzo::Bilanzo(Dienste& dienste, QString programmordner)
    : Programmordner(std::move(programmordner)), dienste_(dienste),
      masswerte_(static_cast<std::size_t>((MaxZeilen + 1) * 28 * 4)) {
    for (int i = 0; i < 4; ++i) TL[i] = std::make_unique<Beschriftung>(QStringLiteral("TL"), i);
    for (int c = 0; c < AnzahlZellen; ++c) {
        BL[c] = std::make_unique<Beschriftung>(QStringLiteral("BL"), c);
        VC[c] = std::make_unique<Kombifeld>(QStringLiteral("VC"), c);
        ET[c] = std::make_unique<Textfeld>(QStringLiteral("ET"), c);
        KT[c] = std::make_unique<Textfeld>(QStringLiteral("KT"), c);
        GT[c] = std::make_unique<Textfeld>(QStringLiteral("GT"), c);
        VC[c]->Click = [this, c] { VC_Click(static_cast<qint16>(c)); };
    }
    TC.Click = [this] { TC_Click(); };
    Anzeigen.Click = [this] { Anzeigen_Click(); };
    FindeProgramm = fProgrammAufDemPfad;
}

std::array<Steuerelement*, 5> Bilanzo::fZelle(int c) {
    return {BL[c].get(), VC[c].get(), ET[c].get(), KT[c].get(), GT[c].get()};
}

std::vector<Steuerelement*> Bilanzo::AlleSteuerelemente() {
    std::vector<Steuerelement*> s{&Form1, &TC, &VT, &BT, &PT, &FR};
    for (auto& t : TL) s.push_back(t.get());
    for (int c = 0; c < AnzahlZellen; ++c)
        for (Steuerelement* e : fZelle(c)) s.push_back(e);
    s.push_back(&Anzeigen);
    return s;
}

void Bilanzo::Form_Load() {
    Form1.Move(0, 0, 15400, 11815);
    TC.Move(50, 120, 10290, TC.Height() ? TC.Height() : 315);
    TC.SetFontSize(10);
    TC.SetText(QStringLiteral("Modelltitel"));
    VT.Move(TC.Width() + 50, 180, 1345, 255);
    BT.Move(VT.Left() + 1345, 180, 1345, 255);
    VT.SetText(QStringLiteral("Anfangszeit"));
    BT.SetText(QStringLiteral("Endzeit"));
    VT.SetFontSize(8);
    BT.SetFontSize(8);
    PT.Move(10170, 0, 2830, 255);
    PT.SetFontSize(10);
    PT.SetLocked(true);
    FR.Move(50, TC.Top() + 255 + 120, 13000, 9280);

    Endung = {QStringLiteral(".x"), QStringLiteral(".y"), QStringLiteral(".r"), QStringLiteral(".w")};

    const QStringList kopf = {
        QStringLiteral("Vorsatz d. X-Einheit    Minimum   Maximum"),
        QStringLiteral("Vorsatz d. Y-Einheit    Minimum   Maximum"),
        QStringLiteral("Vorsatz d. R-Einheit    Minimum   Maximum"),
        QStringLiteral("Vorsatz d. W-Einheit    Minimum   Maximum")};
    for (int i = 0; i < 4; ++i) {
        Beschriftung& t = *TL[i];
        t.SetContainer(&FR);
        t.Move(i * 3250 + 410, 120, 2800, 255);
        t.SetFontSize(8.25);
        t.SetCaption(kopf[i]);
    }

    for (int c = 0; c < AnzahlZellen; ++c) {
        const int r = c / 4, g = c % 4;
        const int top = 375 + r * 315;
        const int links = 50 + g * 3250;
        BL[c]->Move(links, top, 410, 255);
        VC[c]->Move(links + 410, top, 495, 255);
        ET[c]->Move(links + 410 + 495, top, 735, 255);
        KT[c]->Move(links + 410 + 495 + 735, top, 735, 255);
        GT[c]->Move(links + 410 + 495 + 2 * 735, top, 735, 255);
        BL[c]->SetFontSize(9.75);
        KT[c]->SetFontSize(8.25);
        GT[c]->SetFontSize(8.25);
        for (Steuerelement* e : fZelle(c)) {
            e->SetContainer(&FR);
            e->SetVisible(false);
        }
        ET[c]->SetLocked(true);
        KT[c]->SetLocked(true);
        GT[c]->SetLocked(true);
        BL[c]->SetCaption(QStringLiteral("§") + QString::number(r) + Endung[g]);

        for (const QChar v : VorsatzReihe) VC[c]->AddItem(QString(v));
        VC[c]->SetListIndex(StandardIndex);
        KT[c]->SetText(fZahlText(9E+99));
        GT[c]->SetText(fZahlText(-9E+99));
    }

    PT.SetTop(98665 / 10);   // 9866.5 twips, whole twips on screen
    Anzeigen.Move(50, 9790, 1095, 495);
    Anzeigen.SetCaption(QStringLiteral("Anzeigen"));

    Zeigen(false);
    TitelGewählt = false;
    Lesen();
    Bereit = true;
}

void Bilanzo::Zeigen(bool Ja) {
    for (auto& t : TL) t->SetVisible(Ja);
    PT.SetVisible(Ja);
    Anzeigen.SetVisible(Ja);
    for (int c = 0; c < AnzahlZellen; ++c)
        for (Steuerelement* e : fZelle(c)) e->SetVisible(Ja);
    const QDateTime jetzt = dienste_.Jetzt();
    Form1.SetCaption(QStringLiteral("VELKOR_Modell_Bilanzo  ") + jetzt.toString(QStringLiteral("dd.MM.yyyy")) +
                     QStringLiteral("  ") + jetzt.toString(QStringLiteral("hh:mm:ss")));
}

void Bilanzo::LöscheTitelTabellen() {
    for (auto& f : Formeltexte) f.clear();
    for (auto& m : masswerte_) m.clear();
    for (auto& e : ZellEinheiten) e.clear();
}

void Bilanzo::TC_Click() {
    if (Bereit && Gelesen) {
        GewählterTitel = TC.Text();
        TitelGewählt = true;
        LöscheTitelTabellen();
        // Back to the start state of every cell; no prefix choice.
        vorsatzSperre_ = true;
        for (int c = 0; c < AnzahlZellen; ++c) {
            VC[c]->SetText(QString());
            VC[c]->SetListIndex(StandardIndex);
            ET[c]->SetText(QStringLiteral("¬"));
            KT[c]->SetText(fZahlText(9E+99));
            GT[c]->SetText(fZahlText(-9E+99));
        }
        vorsatzSperre_ = false;
        Zeigen(false);
        ErsteZeit.clear();
        LetzteZeit.clear();
    }
    Lesen();
    if (Gelesen) {
        Anzeigen.SetVisible(true);
        VT.SetText(ErsteZeit);
        BT.SetText(LetzteZeit);
        PT.SetVisible(true);
    }
}

void Bilanzo::VC_Click(qint16 Index) {
    if (!TitelGewählt || vorsatzSperre_) return;
    if (Index < 0 || Index >= AnzahlZellen) return;
    const int c = Index;
    Kombifeld& vc = *VC[c];
    if (vc.ListIndex() < 0) return;
    vc.SetVisible(false);   // one prefix choice per cell and pass

    int p = vc.ListIndex() + 1;
    VorsatzPosition = p;
    if (p == 49) {
        p = 25;
        vorsatzSperre_ = true;
        vc.SetText(QStringLiteral("_"));
        vorsatzSperre_ = false;
    }
    const QChar gewählt = VorsatzReihe.at(p - 1);

    KT[c]->SetText(fSkaliert(KT[c]->Text(), p));
    GT[c]->SetText(fSkaliert(GT[c]->Text(), p));

    if (ET[c]->Text().isEmpty()) ET[c]->SetText(QStringLiteral("¬"));
    QString einheit = ET[c]->Text();

    GrammVorsatz.clear();
    const bool buchstabe = gewählt == u'_' || fIstBuchstabe(gewählt) || gewählt == u'µ';
    if (einheit.startsWith(QStringLiteral("kg")) && !(einheit.size() > 2 && einheit.at(2) == u'^') && buchstabe &&
        p + 2 < VorsatzReihe.size()) {
        GrammVorsatz = VorsatzReihe.at(p + 2);
        einheit = GrammVorsatz + einheit.mid(1);
    }
    const QString zehnerpotenz = QStringLiteral("1E") + QString::number(p - 25) + QLatin1Char('*');
    if (gewählt != u'.') {
        const bool potenz = (einheit.size() > 1 && einheit.at(1) == u'^') || (einheit.size() > 2 && einheit.at(2) == u'^');
        if (potenz)
            einheit = zehnerpotenz + einheit;
        else if (GrammVorsatz.isEmpty())
            einheit = QString(gewählt) + einheit;
    } else {
        einheit = zehnerpotenz + einheit;
    }
    ET[c]->SetText(einheit);
}

// --- reading pass ---

void Bilanzo::LiesSpalte() {
    TrenneAb(Zeile, QLatin1Char(';'), Spalte);
    ++SpaltenNr;
}

void Bilanzo::LiesSubSpalte() {
    TrenneAb(Spalte, u'¦', SubSpalte);
}

QString Bilanzo::fZeileSpalte() const {
    return QStringLiteral("Zeile, Spalte = ") + QString::number(ZeilenNr) + QStringLiteral(", ") +
           QString::number(SpaltenNr);
}

void Bilanzo::MeldeZeileSpalte(bool flag, const QString& text) {
    QString m = flag ? QString() : QStringLiteral("Fehler in ");
    m += fZeileSpalte() + QStringLiteral(": [") + text + QLatin1Char(']');
    dienste_.Meldung(m, QStringLiteral("Bilanzo"));
}

void Bilanzo::MeldeÜbersicht() {
    QStringList teile;
    if (Übersicht.ZeilenÜberzählig > 0)
        teile << QStringLiteral("Mehr als ") + QString::number(MaxZeilen) + QStringLiteral(" Zeilen! ") +
                     QString::number(Übersicht.ZeilenÜberzählig) +
                     (Übersicht.ZeilenÜberzählig == 1 ? QStringLiteral(" Zeile fehlt") : QStringLiteral(" Zeilen fehlen")) +
                     QStringLiteral(" im Auszug; ihre Werte zählen für Minimum und Maximum.");
    if (Übersicht.Ersetzt > 0)
        teile << QStringLiteral("Ersetzt: ") + QString::number(Übersicht.Ersetzt) +
                     (Übersicht.Ersetzt == 1 ? QStringLiteral(" Formeltext in ") : QStringLiteral(" Formeltexte, zuerst in ")) +
                     Übersicht.ErstesErsetzt;
    if (Übersicht.OhneNummer > 0)
        teile << QStringLiteral("Nach ihrer Stelle gelesen: ") + QString::number(Übersicht.OhneNummer) +
                     (Übersicht.OhneNummer == 1 ? QStringLiteral(" Formelfeld ohne passende Paragraf-Nummer in ")
                                                : QStringLiteral(" Formelfelder ohne passende Paragraf-Nummer, zuerst in ")) +
                     Übersicht.ErstesOhneNummer;
    if (Übersicht.Beschädigt > 0)
        teile << QStringLiteral("Übersprungen: ") + QString::number(Übersicht.Beschädigt) +
                     (Übersicht.Beschädigt == 1 ? QStringLiteral(" beschädigter Wert in ")
                                               : QStringLiteral(" beschädigte Werte, zuerst in ")) +
                     Übersicht.ErstesBeschädigt;
    // A cell shows one unit for all its values: that of the last row with a value.
    QStringList verschieden;
    for (int c = 0; c < AnzahlZellen; ++c) {
        const QStringList& e = Übersicht.Einheiten[static_cast<std::size_t>(c)];
        if (e.size() > 1)
            verschieden << BL[c]->Caption() + QStringLiteral(" (") + e.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    if (!verschieden.isEmpty())
        teile << QStringLiteral("Verschiedene Einheiten in ") + verschieden.join(QStringLiteral(", ")) +
                     QStringLiteral(": Raster und Auszug nennen die Einheit der letzten Zeile.");
    if (!teile.isEmpty()) dienste_.Meldung(teile.join(QStringLiteral("\r\n")), QStringLiteral("Bilanzo"));
}

void Bilanzo::Lesen() {
    Gelesen = false;
    TL[0]->SetVisible(Bereit);
    ZeilenNr = 0;
    ZeilenIndex = 0;

    Übersicht = {};

    // Line by line: a log of years takes no more memory than one of a day.
    Zeilenleser protokoll(fPfad(Programmordner, Protokollname));
    if (!protokoll.Offen())
        dienste_.Meldung(QStringLiteral("Das Resultateprotokoll '") + Protokollname +
                             QStringLiteral("' fehlt oder kann nicht gelesen werden."),
                         QStringLiteral("Bilanzo"));
    while (protokoll.NächsteZeile(Zeile)) {
        Zeile = fProtokollzeile(Zeile);
        ++ZeilenNr;
        SpaltenNr = 0;
        if (!fIstDatenzeile(Zeile)) continue;
        LiesSpalte();
        LiesZeit();
        LiesTitel();
        if (!(TitelGewählt && ZeilenTitel == GewählterTitel)) continue;

        const QString t = Zeitpunkte[static_cast<std::size_t>(ZeilenIndex)];
        if (ErsteZeit.isEmpty()) ErsteZeit = t;
        if (LetzteZeit.isEmpty()) LetzteZeit = t;
        const auto wt = fZeitwert(t);
        if (wt) {
            const auto we = fZeitwert(ErsteZeit);
            if (!we || *we > *wt) ErsteZeit = t;
            const auto wl = fZeitwert(LetzteZeit);
            if (!wl || *wl < *wt) LetzteZeit = t;
        }

        // Three fields for each formula line 0 to 27: the place of a field names its line,
        // and an empty formula field is an unused line, not the end of the row.
        for (int n = 0; n <= LetzteZeile && !(Spalte.isEmpty() && Zeile.isEmpty()); ++n) {
            ParagrafNr = static_cast<qint16>(n);
            LiesFormel();
            Liesmass();
        }
        if (ZeilenIndex < MaxZeilen)
            ++ZeilenIndex;
        else
            ++Übersicht.ZeilenÜberzählig;
    }
    Gelesen = true;
    MeldeÜbersicht();

    AnzahlMasszahlen = 0;
    for (int c = 0; c < AnzahlZellen; ++c)
        if (BL[c]->Visible()) ++AnzahlMasszahlen;
    QString text = QString::number(ZeilenIndex) + QStringLiteral(" Zeilen mit ") + QString::number(AnzahlMasszahlen) +
                   QStringLiteral(" Masszahlen");
    if (AnzahlMasszahlen == 1) text.replace(QStringLiteral("zahlen"), QStringLiteral("zahl"));
    if (ZeilenIndex == 1) text.replace(QStringLiteral("Zeilen"), QStringLiteral("Zeile"));
    PT.SetText(text);
}

void Bilanzo::LiesZeit() {
    Zeitpunkte[static_cast<std::size_t>(ZeilenIndex)] = Spalte;
    const auto neu = fZeitwert(Spalte);
    // A box that holds no time stamp yet (its caption, or nothing after a pass
    // without rows) takes the first one met.
    const auto vt = fZeitwert(VT.Text());
    if (!vt || (neu && *neu < *vt)) {
        if (neu || VT.Text() == QStringLiteral("Anfangszeit")) VT.SetText(Spalte);
    }
    const auto bt = fZeitwert(BT.Text());
    if (!bt || (neu && *neu > *bt)) {
        if (neu || BT.Text() == QStringLiteral("Endzeit")) BT.SetText(Spalte);
    }
    LiesSpalte();
}

void Bilanzo::LiesTitel() {
    ZeilenTitel = Spalte;
    // The list holds each title once, in the order of its first row.
    if (!TitelGewählt && !gelisteteTitel_.contains(Spalte)) {
        gelisteteTitel_.insert(Spalte);
        TC.AddItem(Spalte);
    }
    LiesSpalte();
}

void Bilanzo::LiesFormel() {
    // The line is the field's place in the row (ParagrafNr, set by the pass). A label
    // that names another line, or none that can be read, changes nothing of that; the
    // pass counts such fields. A field without any label gets the one of its place.
    if (!Spalte.isEmpty() && fKopfnummer(Spalte) != ParagrafNr) {
        if (Übersicht.OhneNummer == 0)
            Übersicht.ErstesOhneNummer = fZeileSpalte() + QStringLiteral(": [") + Spalte + QLatin1Char(']');
        ++Übersicht.OhneNummer;
        if (!Spalte.startsWith(u'§')) Spalte = fMitKopf(Spalte, ParagrafNr);
    }
    if (!Spalte.isEmpty()) {
        QString& erster = Formeltexte[static_cast<std::size_t>(ParagrafNr)];
        if (erster.isEmpty()) {
            erster = Spalte;
        } else {
            QString a1 = Spalte, a2 = erster;
            a1.remove(QLatin1Char(' '));
            a2.remove(QLatin1Char(' '));
            if (a1 != a2) {
                if (Übersicht.Ersetzt == 0)
                    Übersicht.ErstesErsetzt = fZeileSpalte() + QStringLiteral(": [") + erster +
                                              QStringLiteral(" durch ") + Spalte + QLatin1Char(']');
                ++Übersicht.Ersetzt;
            }
        }
    }
    LiesSpalte();
    SubSpalte = Spalte;
}

void Bilanzo::Liesmass() {
    const int r = ZeilenIndex, n = ParagrafNr;
    const bool vektor = Spalte.contains(u'¦');
    std::array<bool, KomponentenAnzahl> mitWert{};
    // A value beyond the range of numbers (9e999) comes from a damaged line: it is
    // neither stored nor classed, and the pass counts it.
    const auto nimm = [&](qint16 k) {
        if (!SubSpalte.isEmpty() && !std::isfinite(fZahl(SubSpalte))) {
            if (Übersicht.Beschädigt == 0)
                Übersicht.ErstesBeschädigt = fZeileSpalte() + QStringLiteral(": [") + SubSpalte + QLatin1Char(']');
            ++Übersicht.Beschädigt;
            SubSpalte.clear();
        }
        Masswerte(r, n, k) = SubSpalte;
        mitWert[static_cast<std::size_t>(k)] = !SubSpalte.isEmpty();
        if (!SubSpalte.isEmpty()) Klassiere(k);
    };
    if (!vektor) {
        nimm(0);
    } else {
        TL[1]->SetVisible(true);
        TL[2]->SetVisible(true);
        TL[3]->SetVisible(true);
        for (qint16 k = 0; k < 4; ++k) {
            LiesSubSpalte();
            nimm(k);
        }
    }
    LiesSpalte();
    // The row's unit belongs to the values it gives: a row without a value for a cell
    // (an unused line, a line skipped by its condition) leaves that cell's unit alone.
    const QString einheit = Spalte.isEmpty() ? QStringLiteral("¬") : Spalte;
    for (int k = 0; k < KomponentenAnzahl; ++k) {
        if (!mitWert[static_cast<std::size_t>(k)]) continue;
        const QString& e = k == 3 ? QStringLiteral("rad") : einheit;
        ZellEinheiten[static_cast<std::size_t>(n + 28 * k)] = e;
        ET[4 * n + k]->SetText(e);
        QStringList& gesehen = Übersicht.Einheiten[static_cast<std::size_t>(4 * n + k)];
        if (!gesehen.contains(e)) gesehen << e;
    }
    LiesSpalte();
}

void Bilanzo::Klassiere(qint16 Masstyp) {
    const int c = 4 * ParagrafNr + Masstyp;
    const double v = fZahl(SubSpalte);
    if (fZahl(GT[c]->Text()) < v) GT[c]->SetText(fZweiStellen(SubSpalte));
    if (fZahl(KT[c]->Text()) > v) KT[c]->SetText(fZweiStellen(SubSpalte));
    for (Steuerelement* e : fZelle(c)) e->SetVisible(true);
}

// --- extract ---

int Bilanzo::fZellVorsatzPosition(int c) const {
    const Kombifeld& vc = *VC[c];
    const QString text = vc.Text();
    if (vc.ListIndex() >= 0 && text == vc.List(vc.ListIndex())) {
        const int p = vc.ListIndex() + 1;
        return p == 49 ? 25 : p;
    }
    if (text == QStringLiteral("_") || text.isEmpty()) return 25;   // "_" shown after a choice of "Y"
    const qsizetype i = text.size() == 1 ? VorsatzReihe.indexOf(text) : -1;
    // Typed text that names no prefix leaves the values unscaled.
    return (i < 0 || text == QStringLiteral(".")) ? 25 : static_cast<int>(i) + 1;
}

void Bilanzo::Anzeigen_Click() {
    const QString ordner = fPfad(Programmordner, QStringLiteral("Auszüge"));
    QDir().mkpath(ordner);
    const QString name = fAuszugsDateiFür(ordner, TC.Text());
    if (name.isEmpty()) return;   // a title without letters gives no file name

    QStringList zeilen{TC.Text()};
    for (const QString& f : Formeltexte)
        if (!f.isEmpty()) zeilen.append(f);
    zeilen.append(QString());

    std::vector<int> sichtbar;
    for (int c = 0; c < AnzahlZellen; ++c)
        if (BL[c]->Visible()) sichtbar.push_back(c);

    QString kopf = QStringLiteral("Rechenzeit;");
    for (int c : sichtbar) kopf += BL[c]->Caption() + QLatin1Char(';');
    zeilen.append(kopf);

    for (auto& et : ET)
        if (et->Text().isEmpty()) et->SetText(QStringLiteral("¬"));
    QString einheiten = QStringLiteral(";");
    for (int c : sichtbar) einheiten += QLatin1Char('[') + ET[c]->Text() + QStringLiteral("];");
    zeilen.append(einheiten);

    for (int r = 0; r < ZeilenIndex && r < MaxZeilen; ++r) {
        QString z = Zeitpunkte[static_cast<std::size_t>(r)] + QLatin1Char(';');
        // One field per visible cell, empty where the row has no value, so that every
        // value stands under its own header.
        for (int c : sichtbar) {
            const QString& w = Masswerte(r, c / 4, c % 4);
            if (!w.isEmpty()) z += fAuszugswert(w, fZellVorsatzPosition(c));
            z += QLatin1Char(';');
        }
        zeilen.append(z);
    }

    const QString relativ = QStringLiteral("Auszüge/") + name;
    if (!SchreibeTextdatei(fPfad(ordner, name), zeilen)) {
        dienste_.Meldung(QStringLiteral("Die Datei '") + relativ + QStringLiteral("' kann nicht geschrieben werden."),
                         QStringLiteral("Bilanzo"));
        return;
    }

    // Viewer: the spreadsheet where installed, else the desktop's opener. A viewer that
    // does not start, or ends with an error (the opener finds no program for the file),
    // leaves the extract where it was written, and the user learns which file it is.
    const QStringList befehl = fTabellenBetrachter(relativ, FindeProgramm);
    const auto melde = [this, relativ, programm = befehl.first()](const QString& grund) {
        dienste_.Meldung(QStringLiteral("Der Auszug '") + relativ +
                             QStringLiteral("' ist geschrieben, kann aber nicht angezeigt werden: '") + programm +
                             QStringLiteral("' ") + grund,
                         QStringLiteral("Bilanzo"));
    };
    const auto beiEnde = [melde, ordner](bool gelungen) {
        if (!gelungen)
            melde(QStringLiteral("endet mit einem Fehler. Er bleibt in '") + ordner + QStringLiteral("'."));
    };
    if (!dienste_.StarteUndBeobachte(befehl.first(), befehl.mid(1), Programmordner, Fensterart::Maximiert, beiEnde))
        melde(QStringLiteral("startet nicht."));
}

}  // namespace velkor
