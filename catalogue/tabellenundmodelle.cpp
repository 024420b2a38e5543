#include "catalogue/tabellenundmodelle.h"

#include "catalogue/comboeintrag.h"
#include "catalogue/definitionsdateien.h"
#include "catalogue/listentext.h"
#include "catalogue/positionscode.h"
#include "platform/zahltext.h"

#include <utility>

namespace velkor {

namespace {

// Routes every entry of a list text to the grid; heads open their list.
void FülleGitter(Katalogkern& k, const QString& listentext, bool modelle) {
    const QString kopfmarke = fKopfmarke();
    const QStringView text(listentext);
    const qsizetype n = text.size();
    qsizetype anfang = 0;
    while (anfang < n) {
        qsizetype ende = text.indexOf(QLatin1Char('|'), anfang);
        if (ende < 0) ende = n;
        // The entry without the blanks around it, taken out of the list text once.
        qsizetype von = anfang, bis = ende;
        while (von < bis && text[von] == QLatin1Char(' ')) ++von;
        while (bis > von && text[bis - 1] == QLatin1Char(' ')) --bis;
        const QStringView eintrag = text.sliced(von, bis - von);
        anfang = ende + 1;
        const qsizetype kopf = eintrag.indexOf(kopfmarke);
        if (kopf >= 0) {
            QString item = eintrag.toString();
            item.replace(kopfmarke, QStringLiteral(" "));
            if (modelle) item.prepend(QLatin1Char(' '));
            ComboKopf(k, fGross(eintrag.first(kopf).toString()), item);
        } else {
            ComboEintrag(k, eintrag.toString(), k.listen.ComboposAktuell);
        }
    }
    ZeigeErstenEintrag(fGitterliste(k, k.listen.ComboposAktuell));
}

}  // namespace

void LadeTabellenListe(Katalogkern& k) {
    k.listen.TabellenListe.clear();
    for (QChar zeile : QStringLiteral("EFG"))
        for (QChar spalte : QStringLiteral("12345"))
            k.listen.TabellenListe += fLiesDefinitionsDatei(k, QString(spalte) + zeile);
    k.listen.Suchtext += k.listen.TabellenListe;
}

void LadeFormelnListe(Katalogkern& k) {
    k.listen.FormelnListe = k.dateien.GesammelteModelle;
    for (QChar zeile : QStringLiteral("ABCDEFG")) {
        const qsizetype anfang = k.listen.FormelnListe.size();
        k.listen.FormelnListe += fLiesDefinitionsDatei(k, QLatin1Char('6') + zeile);
        if (zeile == QLatin1Char('A')) k.dateien.Stand6A.ListenAnfang = anfang;
    }
    k.dateien.GesammelteModelle = k.listen.FormelnListe;
    k.listen.Suchtext += k.listen.FormelnListe;
}

void LadeTabellen(Katalogkern& k) {
    LadeTabellenListe(k);
    FülleGitter(k, k.listen.TabellenListe, false);
}

void LadeFormeln(Katalogkern& k) {
    if (k.listen.FormelnListe.isEmpty()) LadeFormelnListe(k);
    FülleGitter(k, k.listen.FormelnListe, true);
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
    suchtext.insert(ende, *zusatz);
    // As after reading 6A whole: the model lists are 6A alone, its list as filled anew.
    if (s.ListenAnfang != 0 || formeln.size() != s.ListenLänge) formeln = formeln.mid(s.ListenAnfang, s.ListenLänge);
    formeln += *zusatz;
    k.dateien.Stand6A.ListenAnfang = 0;
    k.dateien.Stand6A.ListenLänge = formeln.size();
    if (Kombifeld* liste = fGitterliste(k, QStringLiteral("6A"))) liste->HebeAuswahlAuf();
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
    if (Kombifeld* liste = fGitterliste(k, QStringLiteral("6A"))) liste->Clear();
    LadeFormeln(k);
    // The 6A part of the search text, up to the head of the next list (or the end).
    const auto [anfang, ende] = fSuchtextteil6A(k.listen.Suchtext);
    if (anfang >= 0) k.listen.Suchtext.replace(anfang, ende - anfang, k.listen.FormelnListe);
}

}  // namespace velkor
