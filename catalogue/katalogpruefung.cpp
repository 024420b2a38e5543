/*
 * Runs consistency checks over the loaded prefix, constant, function and unit tables and the base
 * dimensions, adding one text line per finding to k.dateien.Prüfbefunde. Prüfungen fixes the
 * order: prefixes, constants and functions go through the shared PrüfeTabelle, units are checked
 * bare and then once per prefix name and symbol, and the base dimensions are checked and then
 * rewritten into a reference order. Two summaries of the character set built by fAlphabet close
 * the findings.
 */
#include "catalogue/katalogpruefung.h"

#include "platform/textdatei.h"
#include "platform/zahltext.h"

namespace velkor {

namespace {

// The character classes of the formula reader, in the order the checks join them.
QString fAlphabet() {
    QString steuerzeichen;
    for (char16_t c = 1; c < 32; ++c) steuerzeichen += QChar(c);
    const QString sonderzeichen = QStringLiteral("§¨!¡¦†¸@#&®‹›=");
    const QString trenner = QStringLiteral(" ;\\");
    const QString dezimal = QStringLiteral(".,");
    const QString ziffern = QStringLiteral("0123456789");
    const QString operatoren = QStringLiteral("+-*/^×·•÷");
    const QString klammern = QStringLiteral("()[]{}<>");
    const QString buchstaben =
        QStringLiteral("AÄÀÁÂÃÅBCDEÈÉÊË€FGHIÌÍÎÏJKL£MNÑOÖÒÓÔÕPQRS$TUÜÙÚÛVWXYÝ¥Zaäàáâãbcç¢deëèéêfghiìíîïjklmµnñoöòóôõp¶"
                       "qrstuüùúûvwxyýÿz¬_°%‰`´'\"");
    // Classes are joined as they are, so a character listed in two classes appears twice;
    // fSymbolInzidenzen reports such repeats.
    return steuerzeichen + sonderzeichen + trenner + dezimal + ziffern + operatoren + klammern + buchstaben;
}

// Name first, then symbols 1 to fSymbolAnzahl(e); empty fields stay in the list and the callers
// skip them.
QStringList fNamenUndSymbole(const Katalogeintrag& e) {
    QStringList n{e.Bezeichnung};
    for (int s = 1; s <= fSymbolAnzahl(e); ++s) n.append(e.Symbole[static_cast<std::size_t>(s)]);
    return n;
}

// Common checks of prefixes, constants and functions: empty fields and duplicates.
template <std::size_t N>
void PrüfeTabelle(Katalogkern& k, const QString& name, const std::array<Katalogeintrag, N>& tabelle, int anzahl,
                  Qt::CaseSensitivity gross, bool mitArt) {
    for (int i = 1; i <= anzahl; ++i) {
        const Katalogeintrag& e = tabelle[static_cast<std::size_t>(i)];
        const QString zeile = name + QStringLiteral(" Zeile ") + QString::number(i) + QStringLiteral(": ");
        if (e.Bezeichnung.isEmpty()) k.dateien.Prüfbefunde.append(zeile + QStringLiteral("Name leer"));
        // An empty symbol count is reported, and so is the text "3"; any other value passes.
        if (e.SymbolAnzahl.isEmpty() || e.SymbolAnzahl == QStringLiteral("3"))
            k.dateien.Prüfbefunde.append(zeile + QStringLiteral("Symbolanzahl ") + e.SymbolAnzahl);
        if (e.Basiseinheit.isEmpty()) k.dateien.Prüfbefunde.append(zeile + QStringLiteral("Basiseinheit leer"));
        if (mitArt && e.Art == QStringLiteral("ov")) k.dateien.Prüfbefunde.append(zeile + QStringLiteral("Art ov"));
        const QStringList eigene = fNamenUndSymbole(e);
        // Each pair of rows is compared once, row i against each later row j, so a clash is
        // reported at the earlier row and names the later one; equal texts within one row are not
        // compared. Under Qt::CaseInsensitive, "G_o" and "g_o" in two rows clash.
        for (int j = i + 1; j <= anzahl; ++j)
            for (const QString& andere : fNamenUndSymbole(tabelle[static_cast<std::size_t>(j)]))
                for (const QString& n : eigene)
                    if (!n.isEmpty() && n.compare(andere, gross) == 0)
                        k.dateien.Prüfbefunde.append(zeile + QStringLiteral("doppelt «") + n + QStringLiteral("» in Zeile ") +
                                             QString::number(j));
    }
}

}  // namespace

void PrüfeVorsätze(Katalogkern& k) {
    PrüfeTabelle(k, QStringLiteral("PrüfeVorsätze"), k.tabellen.Vorsätze, k.tabellen.AnzahlVorsätze, Qt::CaseSensitive, true);
}

void PrüfeKonstanten(Katalogkern& k) {
    PrüfeTabelle(k, QStringLiteral("PrüfeKonstanten"), k.tabellen.Konstanten, k.tabellen.AnzahlKonstanten, Qt::CaseInsensitive, false);
    for (int i = 1; i <= k.tabellen.AnzahlKonstanten; ++i) {
        const QString& b = k.tabellen.Konstanten[static_cast<std::size_t>(i)].Bezeichnung;
        // The long name must start with "<" and contain ">": "<g_er>" passes, "g_er" and "<g_er"
        // are reported.
        if (!b.startsWith(QLatin1Char('<')) || !b.contains(QLatin1Char('>')))
            k.dateien.Prüfbefunde.append(QStringLiteral("PrüfeKonstanten Zeile ") + QString::number(i) +
                                 QStringLiteral(": Langname ohne <> «") + b + QStringLiteral("»"));
    }
}

void PrüfeFunktionen(Katalogkern& k) {
    PrüfeTabelle(k, QStringLiteral("FunktionenTest"), k.tabellen.Funktionen, k.tabellen.AnzahlFunktionen, Qt::CaseSensitive, false);
    for (int i = 1; i <= k.tabellen.AnzahlFunktionen; ++i) {
        const QString& b = k.tabellen.Funktionen[static_cast<std::size_t>(i)].Bezeichnung;
        // Functions also need "()", as in "<f>()"; their findings carry the label
        // "FunktionenTest".
        if (!b.startsWith(QLatin1Char('<')) || !b.contains(QLatin1Char('>')) || !b.contains(QStringLiteral("()")))
            k.dateien.Prüfbefunde.append(QStringLiteral("FunktionenTest Zeile ") + QString::number(i) +
                                 QStringLiteral(": Aufrufmuster «") + b + QStringLiteral("»"));
    }
}

void PrüfeEinheiten(Katalogkern& k, const QString& vorsatz) {
    // Names and symbols of every unit, the name without its "¦".
    QList<QPair<int, QString>> vorhanden;
    // Built once, with "¦" removed and each text tagged with its row, so the loop below can skip
    // the unit's own row.
    for (int j = 1; j <= k.tabellen.AnzahlEinheiten; ++j)
        for (QString n : fNamenUndSymbole(k.tabellen.Einheiten[static_cast<std::size_t>(j)])) {
            n.remove(u'¦');
            if (!n.isEmpty()) vorhanden.append({j, n});
        }
    for (int i = 1; i <= k.tabellen.AnzahlEinheiten; ++i) {
        const Katalogeintrag& e = k.tabellen.Einheiten[static_cast<std::size_t>(i)];
        if (!vorsatz.isEmpty() && e.Art == QStringLiteral("ov")) continue;
        for (const QString& n : fNamenUndSymbole(e)) {
            if (n.isEmpty()) continue;
            QString kandidat = vorsatz + n;
            // Only a prefix longer than two characters lowercases the character after the first
            // "¦"; shorter ones are joined unchanged.
            if (vorsatz.size() > 2) {
                // A written-out prefix joins the name: Kilo and ¦Meter give Kilometer.
                const qsizetype p = kandidat.indexOf(u'¦');
                if (p >= 0 && p + 1 < kandidat.size()) kandidat[p + 1] = fKleinZeichen(kandidat.at(p + 1));
            }
            kandidat.remove(u'¦');
            // Without a prefix, two units sharing a name are reported twice, once from each row.
            for (const auto& [j, andere] : vorhanden)
                if (j != i && kandidat == andere)
                    k.dateien.Prüfbefunde.append(QStringLiteral("PrüfeEinheiten: «") + vorsatz + QStringLiteral("» mit «") + n +
                                         QStringLiteral("» gibt «") + kandidat + QStringLiteral("» der Zeile ") +
                                         QString::number(j));
        }
    }
}

void PrüfeBasisDimensionen(Katalogkern& k) {
    ++k.auflösung.KatalogStand;   // the base units are set anew below
    // Nine slots of four characters padded with dots: slot 1 is "1", slot 2 "m...", slot 3 "kg..".
    // contains() below is a substring test on this text, so "kg" or "mol" passes.
    const QString referenz = QStringLiteral("1...m...kg..s...A...K...mol.cd..Fr..");
    for (int i = 1; i <= k.basis.AnzahlBasisDimensionen; ++i) {
        const QString& d = k.basis.BasisDimensionen[static_cast<std::size_t>(i)];
        if (!referenz.contains(d))
            k.dateien.Prüfbefunde.append(QStringLiteral("PrüfeBasisDimensionen: unbekannt «") + d + QStringLiteral("»"));
    }
    // Slots 1 to 9 are overwritten in reference order without the dots, e.g. "kg.." becomes "kg"
    // in slot 3; higher slots and AnzahlBasisDimensionen stay as they are.
    for (int i = 0; i < 9; ++i) {
        QString stück = referenz.mid(i * 4, 4);
        stück.remove(QLatin1Char('.'));
        k.basis.BasisDimensionen[static_cast<std::size_t>(i + 1)] = stück;
    }
}

void PrüfeKombiEinheiten(Katalogkern&) {}

QString fSymbolInzidenzen() {
    const QString alphabet = fAlphabet();
    QString mehrfach;
    for (qsizetype i = 0; i < alphabet.size(); ++i) {
        const QChar c = alphabet.at(i);
        // A character is added only at its first position and only when it occurs again later, so
        // each repeated character appears once.
        if (alphabet.indexOf(c) == i && alphabet.indexOf(c, i + 1) >= 0) mehrfach += c;
    }
    return QStringLiteral("Symbolinzidenzen:") + mehrfach + QStringLiteral(": nSymbole = ") +
           QString::number(alphabet.size());
}

QString fUndefinierteSymbole() {
    const QString alphabet = fAlphabet();
    QString liste;
    // Each byte from 1 to 255 goes through fAusAnsi; bytes giving no text, or whose first
    // character is already in the alphabet, are skipped.
    for (int code = 1; code <= 255; ++code) {
        const QString zeichen = fAusAnsi(QByteArray(1, static_cast<char>(code)));
        if (zeichen.isEmpty() || alphabet.contains(zeichen.at(0))) continue;
        liste += QString::number(code) + QLatin1Char(' ') + zeichen + QLatin1Char('\n');
    }
    return QStringLiteral("Undefinierte Symbole:\n") + liste + QStringLiteral("Ende");
}

void Prüfungen(Katalogkern& k) {
    PrüfeVorsätze(k);
    PrüfeKonstanten(k);
    PrüfeFunktionen(k);
    PrüfeEinheiten(k, QString());
    // Each non-empty name and symbol of each prefix runs the whole unit check again.
    for (int i = 1; i <= k.tabellen.AnzahlVorsätze; ++i)
        for (const QString& n : fNamenUndSymbole(k.tabellen.Vorsätze[static_cast<std::size_t>(i)]))
            if (!n.isEmpty()) PrüfeEinheiten(k, n);
    PrüfeBasisDimensionen(k);
    PrüfeKombiEinheiten(k);
    k.dateien.Prüfbefunde.append(fSymbolInzidenzen());
    k.dateien.Prüfbefunde.append(fUndefinierteSymbole());
}

}  // namespace velkor
