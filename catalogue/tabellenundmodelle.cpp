#include "catalogue/tabellenundmodelle.h"

#include "catalogue/comboeintrag.h"
#include "catalogue/definitionsdateien.h"
#include "catalogue/listentext.h"
#include "catalogue/positionscode.h"
#include "platform/geteiltertext.h"
#include "platform/zahltext.h"

#include <cstring>
#include <utility>

namespace velkor {

namespace {

// Whether one of the four characters of a word is c (the usual test for a zero).
constexpr bool fWortEnthältZeichen(quint64 wort, char16_t c) {
    const quint64 x = wort ^ (0x0001000100010001ull * c);
    return ((x - 0x0001000100010001ull) & ~x & 0x8000800080008000ull) != 0;
}

// Where the entry that begins at anfang ends (its "|" or the end of the text), four
// characters at a time. rückstrich and klammer are set when a backslash or a bracket
// stands in it, now and then also for one just behind it: they only ask for a closer look.
qsizetype fEintragsende(const QChar* z, qsizetype anfang, qsizetype n, bool& rückstrich, bool& klammer) {
    qsizetype i = anfang;
    for (; i + 4 <= n; i += 4) {
        quint64 wort;
        std::memcpy(&wort, z + i, 8);
        rückstrich |= fWortEnthältZeichen(wort, u'\\');
        klammer |= fWortEnthältZeichen(wort, u'(');
        if (fWortEnthältZeichen(wort, u'|')) break;
    }
    for (; i < n && z[i] != QLatin1Char('|'); ++i) {
        rückstrich |= z[i] == QLatin1Char('\\');
        klammer |= z[i] == QLatin1Char('(');
    }
    return i;
}

// Routes every entry of a list text to the grid; heads open their list. With the
// ends its reading noted, the entries are taken as they are, without searching the text.
void FülleGitter(Katalogkern& k, const QString& listentext, bool modelle, const Eintragsenden* enden = nullptr) {
    const QString kopfmarke = fKopfmarke();
    const QString chr58 = QStringLiteral("chr(58)");
    const QChar* z = listentext.constData();
    const qsizetype n = listentext.size();
    // The list of the current code, looked up again when a head changes the code.
    QString code;
    int index = -1;
    bool nachgeschlagen = false;
    // The list that shows its first item already. Once a list shows it, only the next
    // SetText could change its text and only an insertion before it its first item;
    // entries are appended and nothing else sets the text while the lists are filled,
    // so asking again after every further entry would find nothing to do.
    int zeigt = -1;
    // One entry from anfang to ende; a backslash (as in a head) or a bracket (as in
    // "chr(58)") may stand in it only where rückstrich or klammer is set.
    auto eintrag = [&](qsizetype anfang, qsizetype ende, bool rückstrich, bool klammer) {
        // The entry without the blanks around it.
        qsizetype von = anfang, bis = ende;
        while (von < bis && z[von] == QLatin1Char(' ')) ++von;
        while (bis > von && z[bis - 1] == QLatin1Char(' ')) --bis;
        const QStringView e(z + von, bis - von);
        const qsizetype kopf = rückstrich ? e.indexOf(kopfmarke) : -1;
        if (kopf >= 0) {
            QString item = e.toString();
            item.replace(kopfmarke, QStringLiteral(" "));
            if (modelle) item.prepend(QLatin1Char(' '));
            ComboKopf(k, fGross(e.first(kopf).toString()), item);
            return;
        }
        // An unknown code is announced for every entry, as adding each would.
        if (!nachgeschlagen || code != k.listen.ComboposAktuell || index < 0) {
            code = k.listen.ComboposAktuell;
            index = fnCombo(k, code);
            nachgeschlagen = true;
        }
        if (index < 0) return;
        const bool zeigen = index != zeigt;
        if (klammer && e.contains(chr58)) {
            QString text = e.toString();
            text.replace(chr58, QStringLiteral(":"));
            ComboEintragIn(k, index, text, zeigen);
        } else {
            // The entry as it stands in the list text, which the grid list shares.
            ComboEintragIn(k, index, listentext, von, bis - von, zeigen);
        }
        zeigt = index;
    };
    qsizetype anfang = 0;
    if (enden) {
        for (const qsizetype e : *enden) {
            const qsizetype ende = e & ~EintragGenauer;
            const bool genauer = (e & EintragGenauer) != 0;
            eintrag(anfang, ende, genauer, genauer);
            anfang = ende + 1;
        }
    }
    while (anfang < n) {
        // One pass over the entry: where it ends, and whether it may hold a backslash or a bracket.
        bool rückstrich = false, klammer = false;
        const qsizetype ende = fEintragsende(z, anfang, n, rückstrich, klammer);
        eintrag(anfang, ende, rückstrich, klammer);
        anfang = ende + 1;
    }
    ZeigeErstenEintrag(k, fnCombo(k, k.listen.ComboposAktuell));
}

}  // namespace

void LadeTabellenListe(Katalogkern& k) {
    k.listen.TabellenListe.clear();
    for (QChar zeile : QStringLiteral("EFG"))
        for (QChar spalte : QStringLiteral("12345"))
            k.listen.TabellenListe += fLiesDefinitionsDatei(k, QString(spalte) + zeile);
    k.listen.Suchtext += k.listen.TabellenListe;
}

void LadeFormelnListe(Katalogkern& k, Eintragsenden* enden) {
    // The list text is read straight onto the end of the search text, and FormelnListe is
    // that end, sharing its characters: the models stand in memory once, not twice.
    QString& suchtext = k.listen.Suchtext;
    const qsizetype anfang = suchtext.size();
    suchtext += k.dateien.GesammelteModelle;
    suchtext += k.dateien.GesammelteTitel;
    // The ends are known only for what is read here, not for models gathered before.
    if (enden) enden->clear();
    if (!k.dateien.GesammelteModelle.isEmpty() || !k.dateien.GesammelteTitel.isEmpty()) enden = nullptr;
    for (QChar zeile : QStringLiteral("ABCDEFG")) {
        const qsizetype teil = suchtext.size() - anfang;
        LiesDefinitionsDateiIn(k, QLatin1Char('6') + zeile, suchtext, enden, anfang);
        if (zeile == QLatin1Char('A')) k.dateien.Stand6A.ListenAnfang = teil;
    }
    k.listen.FormelnListe = fGeteiltesEnde(suchtext, anfang);
    k.dateien.GesammelteModelle = k.listen.FormelnListe;
    k.dateien.GesammelteTitel.clear();
}

void LadeTabellen(Katalogkern& k) {
    LadeTabellenListe(k);
    FülleGitter(k, k.listen.TabellenListe, false);
}

void LadeFormeln(Katalogkern& k) {
    Eintragsenden enden;
    if (k.listen.FormelnListe.isEmpty()) LadeFormelnListe(k, &enden);
    FülleGitter(k, k.listen.FormelnListe, true, &enden);
}

namespace {

// The search text's part of 6A: where its head stands and where the next head (or
// the end) begins; {-1, -1} when it has none after the built-in lists.
std::pair<qsizetype, qsizetype> fSuchtextteil6A(const QString& suchtext) {
    const QString kopfmarke = fKopfmarke();
    const qsizetype anfang = suchtext.indexOf(QStringLiteral("6A") + kopfmarke);
    if (anfang < 2) return {-1, -1};
    const qsizetype folgekopf = suchtext.indexOf(kopfmarke, anfang + 5);
    return {anfang, folgekopf < 0 ? suchtext.size() : folgekopf - 2};
}

// Only the lines appended to 6A since its last reading: their entries go to the end
// of its list text, of its grid list and of its part of the search text. False when
// 6A must be read whole.
bool HängeAngehängtes6AAn(Katalogkern& k) {
    const Lesestand6A s = k.dateien.Stand6A;
    QString& formeln = k.listen.FormelnListe;
    QString& suchtext = k.listen.Suchtext;
    const QString kopf = QStringLiteral("6A") + fKopfmarke();
    // The list text of that reading still stands where it was put, and so does the
    // search text's copy of it, followed by the next head or the end.
    if (!s.gültig || s.ListenAnfang + s.ListenLänge > formeln.size()) return false;
    const QStringView bisher = QStringView(formeln).sliced(s.ListenAnfang, s.ListenLänge);
    if (!bisher.startsWith(kopf)) return false;
    const qsizetype anfang = suchtext.indexOf(kopf);
    const qsizetype ende = anfang + s.ListenLänge;
    if (anfang < 2 || ende > suchtext.size() || QStringView(suchtext).sliced(anfang, s.ListenLänge) != bisher)
        return false;
    const QStringView danach = QStringView(suchtext).sliced(ende);
    if (!danach.isEmpty() && !(danach.size() >= 5 && danach.sliced(2).startsWith(fKopfmarke()))) return false;

    const auto zusatz = fLiesAngehängtes6A(k);
    if (!zusatz) return false;
    // As after reading 6A whole: the model lists are 6A alone, its list as filled anew.
    if (danach.isEmpty()) {
        // 6A ends the search text: it grows in place, and the model list is that end
        // again, sharing its characters. The grid lists and the models gathered share
        // them too and keep what they hold.
        HängeAnOhneKopie(suchtext, *zusatz);
        formeln = fGeteiltesEnde(suchtext, anfang);
    } else {
        suchtext.insert(ende, *zusatz);
        if (s.ListenAnfang != 0 || formeln.size() != s.ListenLänge) formeln = formeln.mid(s.ListenAnfang, s.ListenLänge);
        formeln += *zusatz;
    }
    k.dateien.Stand6A.ListenAnfang = 0;
    k.dateien.Stand6A.ListenLänge = formeln.size();
    if (k.raster) k.raster->RasterHebeAuswahlAuf(fnCombo(k, QStringLiteral("6A")));
    k.listen.ComboposAktuell = QStringLiteral("6A");
    k.listen.EintragZähler = s.Einträge;
    FülleGitter(k, *zusatz, true);
    return true;
}

}  // namespace

void LiesModelle6ANeu(Katalogkern& k, bool nurAngehängt) {
    if (nurAngehängt && HängeAngehängtes6AAn(k)) return;
    k.listen.FormelnListe = fLiesDefinitionsDatei(k, QStringLiteral("6A"));
    // Emptied first, so that its models stand there once.
    if (k.raster) k.raster->RasterLeere(fnCombo(k, QStringLiteral("6A")));
    LadeFormeln(k);
    // The 6A part of the search text, up to the head of the next list (or the end).
    const auto [anfang, ende] = fSuchtextteil6A(k.listen.Suchtext);
    if (anfang >= 0) k.listen.Suchtext.replace(anfang, ende - anfang, k.listen.FormelnListe);
}

}  // namespace velkor
