#include "catalogue/tabellenundmodelle.h"

#include "catalogue/comboeintrag.h"
#include "catalogue/definitionsdateien.h"
#include "catalogue/listentext.h"
#include "catalogue/positionscode.h"
#include "platform/geteiltertext.h"
#include "platform/zahltext.h"

#include <algorithm>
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

// Routes entries of a list text to the grid; heads open their list. With zeigen, a list
// shows its first item once an entry joined it.
class Gitterfüllung {
public:
    Gitterfüllung(Katalogkern& k, const QString& listentext, bool modelle, bool zeigen)
        : k_(k), listentext_(listentext), z_(listentext.constData()), modelle_(modelle), zeigen_(zeigen) {}

    // The entries whose ends a reading noted (von to bis), the first beginning at anfang:
    // taken as they are, without searching the text. Where the next one begins.
    qsizetype Einträge(qsizetype anfang, Eintragsenden::const_iterator von, Eintragsenden::const_iterator bis) {
        for (; von != bis; ++von) {
            const qsizetype ende = *von & ~EintragGenauer;
            const bool genauer = (*von & EintragGenauer) != 0;
            Eintrag(anfang, ende, genauer, genauer);
            anfang = ende + 1;
        }
        return anfang;
    }

    // Every entry from anfang to the end of the text.
    void Rest(qsizetype anfang) {
        const qsizetype n = listentext_.size();
        while (anfang < n) {
            // One pass over the entry: where it ends, and whether it may hold a backslash or a bracket.
            bool rückstrich = false, klammer = false;
            const qsizetype ende = fEintragsende(z_, anfang, n, rückstrich, klammer);
            Eintrag(anfang, ende, rückstrich, klammer);
            anfang = ende + 1;
        }
    }

private:
    // One entry from anfang to ende; a backslash (as in a head) or a bracket (as in
    // "chr(58)") may stand in it only where rückstrich or klammer is set.
    void Eintrag(qsizetype anfang, qsizetype ende, bool rückstrich, bool klammer) {
        // The entry without the blanks around it.
        qsizetype von = anfang, bis = ende;
        while (von < bis && z_[von] == QLatin1Char(' ')) ++von;
        while (bis > von && z_[bis - 1] == QLatin1Char(' ')) --bis;
        const QStringView e(z_ + von, bis - von);
        const qsizetype kopf = rückstrich ? e.indexOf(kopfmarke_) : -1;
        if (kopf >= 0) {
            QString item = e.toString();
            item.replace(kopfmarke_, QStringLiteral(" "));
            if (modelle_) item.prepend(QLatin1Char(' '));
            ComboKopf(k_, fGross(e.first(kopf).toString()), item);
            return;
        }
        // An unknown code is announced for every entry, as adding each would.
        if (!nachgeschlagen_ || code_ != k_.listen.ComboposAktuell || index_ < 0) {
            code_ = k_.listen.ComboposAktuell;
            index_ = fnCombo(k_, code_);
            nachgeschlagen_ = true;
        }
        if (index_ < 0) return;
        const bool zeigen = zeigen_ && index_ != zeigt_;
        if (klammer && e.contains(chr58_)) {
            QString text = e.toString();
            text.replace(chr58_, QStringLiteral(":"));
            ComboEintragIn(k_, index_, text, zeigen);
        } else {
            // The entry as it stands in the list text, which the grid list shares.
            ComboEintragIn(k_, index_, listentext_, von, bis - von, zeigen);
        }
        zeigt_ = index_;
    }

    Katalogkern& k_;
    const QString& listentext_;
    const QChar* z_;
    const bool modelle_;
    const bool zeigen_;
    const QString kopfmarke_ = fKopfmarke();
    const QString chr58_ = QStringLiteral("chr(58)");
    // The list of the current code, looked up again when a head changes the code.
    QString code_;
    int index_ = -1;
    bool nachgeschlagen_ = false;
    // The list that shows its first item already. Once a list shows it, only the next
    // SetText could change its text and only an insertion before it its first item;
    // entries are appended and nothing else sets the text while the lists are filled,
    // so asking again after every further entry would find nothing to do.
    int zeigt_ = -1;
};

// Routes every entry of a list text to the grid; heads open their list. With the
// ends its reading noted, the entries are taken as they are, without searching the text.
void FülleGitter(Katalogkern& k, const QString& listentext, bool modelle, const Eintragsenden* enden = nullptr) {
    Gitterfüllung füllung(k, listentext, modelle, true);
    qsizetype anfang = 0;
    if (enden) anfang = füllung.Einträge(anfang, enden->begin(), enden->end());
    füllung.Rest(anfang);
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
    // The texts a start-up left for later first; its lists take their items when asked,
    // before any added here.
    StelleModelleBereit(k);
    Eintragsenden enden;
    if (k.listen.FormelnListe.isEmpty()) LadeFormelnListe(k, &enden);
    FülleGitter(k, k.listen.FormelnListe, true, &enden);
}

}  // namespace velkor

// What start-up read of the model files and left for later: first their bytes, then the
// list text built from them with the ends of its entries, from which each grid list takes
// its items when it is first asked for them.
struct velkor::Modellvorrat {
    std::vector<Definitionsdatei> dateien;   // in the order 6A to 6G, until read
    bool gelesen = false;
    QString listentext;                      // the model list text as built (shared)
    Eintragsenden enden;
    // Where each list's entries stand: its index, its entries after the head among the
    // ends (erstes to bis) and where the first of them begins.
    struct Liste {
        int index = -1;
        std::size_t erstes = 0;
        std::size_t bis = 0;
        qsizetype anfang = 0;
        bool gefüllt = false;
    };
    std::vector<Liste> listen;
};

namespace velkor {

namespace {

// Whether a file read whole gives its list any entry after the head: a line at least.
bool fHatEinträge(const Definitionsdatei& d) {
    if (!d.inhalt) return false;
    const QByteArray& b = d.inhalt->bytes;
    return b.size() > (b.startsWith("\xEF\xBB\xBF") ? 3 : 0);
}

// A list's items behind its head, as the whole reading routes them: counted from its
// head on, none of them shown (the list shows its head already, or what was typed since).
void FülleModellliste(Katalogkern& k, Modellvorrat& v, Modellvorrat::Liste& l) {
    if (l.gefüllt) return;
    l.gefüllt = true;
    const QString code = k.listen.ComboposAktuell;
    const int zähler = k.listen.EintragZähler;
    k.listen.ComboposAktuell = fnCombopos(k, l.index);
    k.listen.EintragZähler = 0;
    Gitterfüllung füllung(k, v.listentext, true, false);
    füllung.Einträge(l.anfang, v.enden.cbegin() + static_cast<std::ptrdiff_t>(l.erstes),
                     v.enden.cbegin() + static_cast<std::ptrdiff_t>(l.bis));
    k.listen.ComboposAktuell = code;
    k.listen.EintragZähler = zähler;
    // Once every list holds its items, what they were taken from is no longer needed.
    if (std::all_of(v.listen.begin(), v.listen.end(), [](const Modellvorrat::Liste& x) { return x.gefüllt; })) {
        v.listentext = QString();
        v.enden = Eintragsenden();
    }
}

void LiefereModellliste(Katalogkern& k, int index) {
    StelleModelleBereit(k);
    Modellvorrat* v = k.dateien.Vorrat.get();
    if (!v) return;
    for (Modellvorrat::Liste& l : v->listen)
        if (l.index == index) FülleModellliste(k, *v, l);
}

}  // namespace

void LadeFormelnBeimStart(Katalogkern& k) {
    // Only a first reading waits; models gathered before are read as always.
    if (!k.listen.FormelnListe.isEmpty() || !k.dateien.GesammelteModelle.isEmpty() ||
        !k.dateien.GesammelteTitel.isEmpty() || k.dateien.Vorrat) {
        LadeFormeln(k);
        return;
    }
    auto vorrat = std::make_shared<Modellvorrat>();
    for (QChar zeile : QStringLiteral("ABCDEFG")) {
        auto d = fLiesDefinitionsbytes(k, QLatin1Char('6') + zeile);
        if (!d) continue;
        // A name with "|" gives its list more than its head: read as always.
        if (d->name.contains(QLatin1Char('|'))) {
            LadeFormeln(k);
            return;
        }
        vorrat->dateien.push_back(std::move(*d));
    }
    // Each list shows now what the whole reading shows: its head, as its text when entries
    // follow it; the list read last shows its head in any case.
    const QString kopfmarke = fKopfmarke();
    for (const Definitionsdatei& d : vorrat->dateien) {
        const QString kopf = fOhneRandBlanks(d.name.left(2) + kopfmarke + d.name.mid(2).chopped(3));
        QString item = kopf;
        item.replace(kopfmarke, QStringLiteral(" "));
        ComboKopf(k, fGross(kopf.left(2)), QLatin1Char(' ') + item);
        if (fHatEinträge(d)) ZeigeErstenEintrag(k, fnCombo(k, k.listen.ComboposAktuell));
    }
    ZeigeErstenEintrag(k, fnCombo(k, k.listen.ComboposAktuell));
    k.dateien.Vorrat = vorrat;
    // The rest when it is asked for.
    if (k.raster)
        for (const Definitionsdatei& d : vorrat->dateien) {
            const int index = fnCombo(k, fGross(d.name.left(2)));
            k.raster->RasterNachlieferung(index, [&k, index] { LiefereModellliste(k, index); });
        }
}

void StelleModelleBereit(Katalogkern& k) {
    Modellvorrat* v = k.dateien.Vorrat.get();
    if (!v || v->gelesen) return;
    v->gelesen = true;
    // As LadeFormelnListe reads them, onto the end of the search text, from the bytes read then.
    QString& suchtext = k.listen.Suchtext;
    const qsizetype anfang = suchtext.size();
    for (const Definitionsdatei& d : v->dateien) {
        const qsizetype teil = suchtext.size() - anfang;
        Modellvorrat::Liste l;
        l.index = fnCombo(k, fGross(d.name.left(2)));
        l.erstes = v->enden.size() + 1;   // behind the head
        HängeDefinitionsdateiAn(k, d, suchtext, &v->enden, anfang);
        l.bis = v->enden.size();
        l.anfang = (v->enden[l.erstes - 1] & ~EintragGenauer) + 1;
        v->listen.push_back(l);
        if (d.code == QStringLiteral("6A")) k.dateien.Stand6A.ListenAnfang = teil;
    }
    v->dateien = {};
    k.listen.FormelnListe = fGeteiltesEnde(suchtext, anfang);
    k.dateien.GesammelteModelle = k.listen.FormelnListe;
    k.dateien.GesammelteTitel.clear();
    v->listentext = k.listen.FormelnListe;
    // As the whole reading leaves them: the list read last, and the entries counted in it.
    if (!v->listen.empty()) {
        const Modellvorrat::Liste& letzte = v->listen.back();
        k.listen.ComboposAktuell = fnCombopos(k, letzte.index);
        k.listen.EintragZähler = static_cast<int>(letzte.bis - letzte.erstes);
    }
}

namespace {

// A list emptied: the items it waited for no longer come.
void LeereModellliste(Katalogkern& k, int index) {
    if (k.raster) k.raster->RasterLeere(index);
    if (Modellvorrat* v = k.dateien.Vorrat.get())
        for (Modellvorrat::Liste& l : v->listen)
            if (l.index == index) l.gefüllt = true;
}

}  // namespace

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
    StelleModelleBereit(k);
    if (nurAngehängt && HängeAngehängtes6AAn(k)) return;
    k.listen.FormelnListe = fLiesDefinitionsDatei(k, QStringLiteral("6A"));
    // Emptied first, so that its models stand there once.
    LeereModellliste(k, fnCombo(k, QStringLiteral("6A")));
    LadeFormeln(k);
    // The 6A part of the search text, up to the head of the next list (or the end).
    const auto [anfang, ende] = fSuchtextteil6A(k.listen.Suchtext);
    if (anfang >= 0) k.listen.Suchtext.replace(anfang, ende - anfang, k.listen.FormelnListe);
}

}  // namespace velkor
