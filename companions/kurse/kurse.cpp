#include "companions/kurse/kurse.h"

#include "platform/textdatei.h"
#include "platform/zahltext.h"

#include <QDir>

namespace velkor {

namespace {

const QString ZeilenEnde = QStringLiteral("\r\n");

}  // namespace

QString fOhneTags(QString text) {
    // One pass from left to right: a "<" with a ">" after it opens a tag that runs to
    // that ">"; a "<" without one (and everything after it) stays.
    const qsizetype n = text.size();
    QString aus;
    aus.reserve(n);
    qsizetype i = 0;
    while (i < n) {
        const qsizetype auf = text.indexOf(QLatin1Char('<'), i);
        if (auf < 0) break;
        const qsizetype zu = text.indexOf(QLatin1Char('>'), auf);
        if (zu < 0) break;
        aus += QStringView(text).mid(i, auf - i);
        i = zu + 1;
    }
    aus += QStringView(text).mid(i);
    return aus;
}

QString fZeichenKorrektur(QString text) {
    static constexpr std::pair<const char16_t*, const char16_t*> ersatz[] = {
        {u"Ã„", u"Ä"}, {u"Ã¤", u"ä"}, {u"&#228;", u"ä"}, {u"Ã¶", u"ö"}, {u"&#246;", u"ö"},
        {u"Ã¼", u"ü"}, {u"ÃŸ", u"ss"}, {u"So'm", u"Som"}, {u"&#252;", u"ü"}};
    for (const auto& [alt, neu] : ersatz) text.replace(QString::fromUtf16(alt), QString::fromUtf16(neu));
    return text;
}

QStringList fKursZeilen(const QByteArray& seite) {
    const QString franklink = QStringLiteral("<td  ><a href=\"/devisen/schweizer_franken");
    QStringList zeilen;
    int i = 0, e = 0;
    QString r;
    for (QString L : fZeilenAus(seite)) {
        ++i;
        if (L.contains(QStringLiteral("AED")) || L.contains(franklink)) e = i + 4;
        const bool imFenster = e > 0 && i >= e - 4 && i <= e;
        const qsizetype td = L.indexOf(QStringLiteral("<td"));
        if (imFenster && td >= 0) {
            L = fOhneTags(L.mid(td));
            r += L + QLatin1Char(';');
        }
        // The window's last line closes the row, also when it holds no cell, so
        // that two currencies never run into one row.
        if (i == e && !r.isEmpty()) {
            zeilen.append(fZeichenKorrektur(r));
            r.clear();
        }
    }
    return zeilen;
}

Kurse::Kurse(Dienste& dienste, QString programmordner)
    : dienste_(dienste), programmordner_(std::move(programmordner)) {
    HoleSeite = [](const QUrl& adresse) { return fHoleSeite(adresse); };
    // The rows are read, not edited: a locked box of many lines that scrolls both ways.
    Text1.SetMultiLine(true);
    Text1.SetScrollBars(Bildlaufleisten::Beide);
    Text1.SetLocked(true);
}

std::vector<Steuerelement*> Kurse::AlleSteuerelemente() { return {&Devisenkurse, &Label1, &Text1}; }

QString Kurse::fKursseite() const {
    const auto zeilen = LiesTextdatei(fPfad(programmordner_, Seitendatei));
    if (zeilen)
        for (const QString& z : *zeilen)
            if (!z.trimmed().isEmpty()) return z.trimmed();
    return QString();
}

bool fBrauchbareKurstabelle(const QStringList& zeilen) {
    bool begonnen = false;
    for (qsizetype i = 0; i + 1 < zeilen.size(); ++i) {   // the last line is never a rate line
        QString zeile = zeilen[i];
        // Read as the main program reads it: ",," makes the "," separators, and at
        // most three empty cells (";;") from the left are dropped.
        if (zeile.contains(QStringLiteral(",,"))) zeile.replace(QLatin1Char(','), QLatin1Char(';'));
        for (qsizetype n = 0, p = 0; n < 3 && (p = zeile.indexOf(QStringLiteral(";;"), p)) >= 0; ++n) zeile.remove(p++, 1);
        if (!begonnen && !zeile.startsWith(QStringLiteral("CHFAED;"))) continue;
        begonnen = true;
        if (!zeile.startsWith(QStringLiteral("CHF"))) return false;
        // Cell 5 after the code is the rate: units of the currency per franc.
        QString kurs = zeile.mid(3).split(QLatin1Char(';')).value(4);
        kurs.remove(QLatin1Char('\''));
        if (fZahl(kurs) > 0) return true;
    }
    return false;
}

bool Kurse::SchreibeKursdatei(const QString& ordner, const QString& name, const QStringList& zeilen) {
    // Fetched content: a link in place of the file is replaced, never written through.
    if (SchreibeTextdatei(fPfad(ordner, name), zeilen, Verweis::Ersetzen)) return true;
    // The old file stays; the window says which file kept its old rates.
    const QString text = QStringLiteral("Kurse.exe: Die Datei '") + name +
                         QStringLiteral("' kann nicht geschrieben werden; sie bleibt, wie sie war.");
    Text1.SetText(Text1.Text() + ZeilenEnde + text);
    dienste_.Meldung(text, QStringLiteral("Devisenkurse"));
    return false;
}

void Kurse::GestalteFenster() {
    Devisenkurse.SetCaption(QStringLiteral("Devisenkurse"));
    Devisenkurse.Move(0, 0, 14835, 8565);
    Label1.Move(120, 120, 14400, 600);
    Label1.SetFontName(QStringLiteral("Arial"));
    Label1.SetFontSize(20.25);
    Label1.SetFontBold(true);
    Text1.Move(120, 840, 14400, 7100);
    Text1.SetFontName(QStringLiteral("Courier New"));
    Text1.SetFontSize(9.75);
    Text1.SetText(QStringLiteral("Bitte warten!") + ZeilenEnde);
}

void Kurse::Form_Load() {
    GestalteFenster();

    const QString adresse = fKursseite();
    if (adresse.isEmpty()) {
        // Without an address there is nothing to fetch; the old rates stay.
        Label1.SetCaption(QStringLiteral("Devisenkurse: keine Seitenadresse") + ZeilenEnde);
        Text1.SetText(QStringLiteral("Keine Seitenadresse: Die Datei '") + Seitendatei + QStringLiteral("' im Ordner '") +
                      QDir(programmordner_).absolutePath() +
                      QStringLiteral("' fehlt oder nennt keine Adresse. Die Kurse bleiben, wie sie waren.") + ZeilenEnde);
        return;
    }
    Label1.SetCaption(QStringLiteral("Devisenkurse in '") + adresse + QStringLiteral("'") + ZeilenEnde);
    Datumskürzel = dienste_.Jetzt().date().toString(QStringLiteral("yyMMdd"));

    const Seitenabruf abruf = HoleSeite(QUrl(adresse));
    if (abruf.Gelungen) {
        // The page as fetched, byte for byte; a link in place of the file gives way.
        SchreibeDateiBytes(fPfad(programmordner_, QStringLiteral("kurse.html")), abruf.Daten, Verweis::Ersetzen);
    }
    if (!abruf.Gelungen || abruf.Daten.size() < 20000) {
        dienste_.Meldung(QStringLiteral("Kurse.exe: Kein Zugriff aufs Internet!"), QStringLiteral("Devisenkurse"));
        Devisenkurse.Schliesse();
        return;
    }

    QStringList zeilen = fKursZeilen(abruf.Daten);
    zeilen.append(QStringLiteral("Ende."));
    QString anzeige;
    for (const QString& z : zeilen) anzeige += ZeilenEnde + z;
    // The rows the main program will pass over, named once after the rows.
    if (NichtÜbernommen) {
        const QStringList nicht = NichtÜbernommen(zeilen);
        if (!nicht.isEmpty()) anzeige += ZeilenEnde + QStringLiteral("Nicht übernommen: ") + nicht.join(QStringLiteral(", "));
    }
    // Only a table of some size that the main program can read rates from replaces
    // the rates: a changed page layout keeps the old file, and the window says why.
    const qsizetype grösse = fAlsAnsi(zeilen.join(ZeilenEnde) + ZeilenEnde).size();
    const bool genug = grösse > 3000;
    const bool brauchbar = genug && fBrauchbareKurstabelle(zeilen);
    const QString bleibt = QStringLiteral("; 'Kurse.csv' bleibt, wie sie war.");
    if (!genug)
        anzeige += ZeilenEnde + QStringLiteral("Zu wenig Kurse gefunden (%1 Bytes, nötig sind mehr als 3000)").arg(grösse) + bleibt;
    else if (!brauchbar)
        anzeige += ZeilenEnde + QStringLiteral("Kein brauchbarer Kurs ab der Zeile 'CHFAED;'") + bleibt;
    Text1.SetText(anzeige);

    const QString alteKurse = fPfad(programmordner_, QStringLiteral("AlteKurse"));
    QDir().mkpath(alteKurse);
    if (brauchbar) {
        SchreibeKursdatei(alteKurse, QStringLiteral("Kurse") + Datumskürzel.left(4) + QStringLiteral(".csv"), zeilen);
        SchreibeKursdatei(programmordner_, QStringLiteral("Kurse.csv"), zeilen);
    }
}

}  // namespace velkor
