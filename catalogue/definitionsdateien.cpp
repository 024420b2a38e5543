#include "catalogue/definitionsdateien.h"

#include "catalogue/listentext.h"
#include "catalogue/melder.h"
#include "catalogue/positionscode.h"
#include "platform/textdatei.h"
#include "platform/zahltext.h"

#include <algorithm>

namespace velkor {

namespace {

// The code a file name stands for, when its first character is one of the digits
// and its second (in either case) one of the letters and it has at least seven characters.
QString fCodeDesNamens(const QString& name, const QString& ziffern, const QString& buchstaben) {
    if (name.size() < 7) return QString();
    const QChar z = name.at(0);
    const QChar b = fGrossZeichen(name.at(1));
    if (!ziffern.contains(z) || !buchstaben.contains(b)) return QString();
    return QString(z) + b;
}

bool fIstModellcode(const QString& code) { return code.size() == 2 && code.at(0) == QLatin1Char('6'); }

bool fIstKennwertcode(const QString& code) {
    return code.size() == 2 && QStringLiteral("12345").contains(code.at(0)) &&
           QStringLiteral("EFG").contains(code.at(1));
}

// A decimal text of digits plus one.
QString fPlusEins(const QString& text) {
    QString ziffern = fOhneFührendeNullen(text);
    if (ziffern.isEmpty()) return QStringLiteral("1");
    int i = static_cast<int>(ziffern.size()) - 1;
    while (i >= 0 && ziffern.at(i) == QLatin1Char('9')) {
        ziffern[i] = QLatin1Char('0');
        --i;
    }
    if (i < 0) return QLatin1Char('1') + ziffern;
    ziffern[i] = QChar(ziffern.at(i).unicode() + 1);
    return ziffern;
}

}  // namespace

QString fModelldatei6A() { return QStringLiteral("6A Neuere Modelle, chronologisch.txt"); }

QString fModellordner(const Katalogkern& k) { return fPfad(k.Programmordner, QStringLiteral("Definitionen/Modelle")); }

QString fKennwertordner(const Katalogkern& k) {
    return fPfad(k.Programmordner, QStringLiteral("Definitionen/Kennwerte"));
}

QString fDefinitionsDatei(Katalogkern& k, const QString& code) {
    if (!code.isEmpty()) {
        const int i = fnCombo(k, code);
        if (i < 0) return QString();
        return k.dateien.DefinitionsDateien[static_cast<std::size_t>(i)];
    }
    for (QString& name : k.dateien.DefinitionsDateien) name.clear();

    // Model files 6B to 6G: the longest name wins, the first found among equal lengths.
    for (const QString& name : fDateienIn(fModellordner(k), QStringLiteral("*.txt"))) {
        const QString c = fCodeDesNamens(name, QStringLiteral("6"), QStringLiteral("BCDEFG"));
        if (c.isEmpty()) continue;
        QString& platz = k.dateien.DefinitionsDateien[static_cast<std::size_t>(fnCombo(k, c))];
        if (name.size() > platz.size()) platz = name;
    }
    // Table files: the one listed last wins.
    for (const QString& name : fDateienIn(fKennwertordner(k), QStringLiteral("*.txt"))) {
        const QString c = fCodeDesNamens(name, QStringLiteral("12345"), QStringLiteral("EFG"));
        if (c.isEmpty()) continue;
        k.dateien.DefinitionsDateien[static_cast<std::size_t>(fnCombo(k, c))] = name;
    }
    return QString();
}

namespace {

const QByteArrayView Utf8Marke("\xEF\xBB\xBF");

QString fPfad6A(const Katalogkern& k) { return fPfad(fModellordner(k), fModelldatei6A()); }

// Appends the lines of a definition or model file (its bytes, in UTF-8 or Windows-1252)
// to its list text: every line closed by "|", heads numbered from k.dateien.Modellnummer
// on. Each line is converted on its own into one buffer, so the text of the whole file
// never stands in memory beside its list text. The answer: the entries added (the "|").
int HängeListenzeilenAn(Katalogkern& k, QByteArrayView bytes, bool utf8, bool modell, QString& liste) {
    const QString kopfmarke = fKopfmarke();
    const QString schlussmarke = QStringLiteral("]§: ");
    const QString modellkopf = QStringLiteral("[__");
    const QString doppelstrich = QStringLiteral("||");
    const QString strich = QStringLiteral("|");
    QString zeile;   // one buffer for every line
    int einträge = 0;
    liste.reserve(liste.size() + bytes.size() + bytes.size() / 16 + 16);
    // CR and LF never occur inside a UTF-8 sequence: the bytes are cut into lines in
    // either encoding, and a line holds neither.
    FürJedeZeile(bytes, [&](QByteArrayView z) {
        zeile.resize(0);
        if (utf8) zeile.append(QString::fromUtf8(z));
        else HängeAnsiAn(zeile, z);
        // Strokes and backslashes are rare in a line: they are replaced where they stand.
        const bool mitStrich = zeile.contains(QLatin1Char('|'));
        zeile.append(QLatin1Char('|'));
        if (mitStrich) zeile.replace(doppelstrich, strich);
        if (zeile.contains(QLatin1Char('\\'))) zeile.remove(kopfmarke);
        // The number goes behind the mark, and the line follows from its fourth
        // character on, so the mark's blank stands once more after the number.
        if (zeile.startsWith(schlussmarke)) zeile = schlussmarke + k.dateien.Modellnummer + zeile.mid(3);
        if (modell) {
            // Only a head at one of the first four places counts: it is looked for there.
            const qsizetype p = QStringView(zeile).first(std::min<qsizetype>(zeile.size(), 6)).indexOf(modellkopf);
            if (p >= 1 && p <= 3) {
                zeile = zeile.mid(p);   // a head with something in front: no number
            } else if (p == 0) {
                zeile = fFolgeModell(k, k.dateien.Modellnummer) + zeile;
            }
        }
        einträge += mitStrich ? static_cast<int>(zeile.count(QLatin1Char('|'))) : 1;
        liste += zeile;
    });
    return einträge;
}

// How a whole reading leaves the last byte of the file.
void MerkeSchluss(Lesestand6A& s, QByteArrayView bytes) {
    if (bytes.isEmpty()) return;
    s.zeilenendeAmSchluss = bytes.back() == '\r' || bytes.back() == '\n';
    s.crAmSchluss = bytes.back() == '\r';
}

}  // namespace

QString fLiesDefinitionsDatei(Katalogkern& k, const QString& code) {
    const bool modell = fIstModellcode(code);
    if (!modell && !fIstKennwertcode(code)) return QString();
    QString name = fDefinitionsDatei(k, code);
    if (name.isEmpty()) {
        if (code != QStringLiteral("6A")) return QString();
        name = fModelldatei6A();
    }
    const bool ist6A = code == QStringLiteral("6A");
    const QString pfad = fPfad(modell ? fModellordner(k) : fKennwertordner(k), name);
    ErzeugeWennFehlt(pfad);
    std::optional<Dateistempel> stempel;
    const auto bytes = LiesDateiBytesAb(pfad, 0, stempel);
    if (modell) k.dateien.Modellnummer.clear();
    if (ist6A) k.dateien.Stand6A = Lesestand6A{};

    QString liste = name.left(2) + fKopfmarke() + name.mid(2).chopped(3) + QLatin1Char('|');
    if (!bytes) return liste;
    const Kodierung kodierung = fKodierungVon(*bytes);
    const bool mitMarke = bytes->startsWith(Utf8Marke);
    const int einträge = HängeListenzeilenAn(k, QByteArrayView(*bytes).sliced(mitMarke ? Utf8Marke.size() : 0),
                                             kodierung == Kodierung::Utf8, modell, liste);
    if (ist6A && stempel) {
        Lesestand6A& s = k.dateien.Stand6A;
        s.gültig = true;
        s.stempel = *stempel;
        s.utf8 = kodierung == Kodierung::Utf8;
        s.mitMarke = mitMarke;
        s.nurAscii = fNurAscii(*bytes);
        MerkeSchluss(s, *bytes);
        s.Modellnummer = k.dateien.Modellnummer;
        s.Einträge = einträge - 1;   // the head is no entry
        s.ListenAnfang = 0;
        s.ListenLänge = liste.size();
    }
    return liste;
}

std::optional<Kodierung> f6AWieGelesen(const Katalogkern& k) {
    const Lesestand6A& s = k.dateien.Stand6A;
    if (!s.gültig) return std::nullopt;
    const auto stempel = fDateistempel(fPfad6A(k));
    if (!stempel || *stempel != s.stempel) return std::nullopt;
    return s.utf8 ? Kodierung::Utf8 : Kodierung::Ansi;
}

std::optional<QString> fLiesAngehängtes6A(Katalogkern& k) {
    Lesestand6A& s = k.dateien.Stand6A;
    // The appended lines begin a line of their own only after a line end.
    if (!s.gültig || !s.zeilenendeAmSchluss) return std::nullopt;
    s.gültig = false;
    std::optional<Dateistempel> stempel;
    const auto bytes = LiesDateiBytesAb(fPfad6A(k), s.stempel.grösse, stempel);
    if (!bytes || !stempel) return std::nullopt;
    QByteArrayView neu(*bytes);
    if (s.crAmSchluss && neu.startsWith('\n')) neu = neu.sliced(1);   // the rest of a CR LF

    // The encoding a whole reading would find now. The old bytes end with a line end,
    // so no sequence reaches from them into the new ones.
    bool utf8 = s.utf8;
    if (s.utf8 && !s.mitMarke && !neu.isValidUtf8()) return std::nullopt;   // no longer UTF-8: read it whole
    // Old bytes of ASCII alone read the same in either encoding; invalid UTF-8 stays invalid.
    if (s.nurAscii) utf8 = !fNurAscii(neu) && neu.isValidUtf8();

    k.dateien.Modellnummer = s.Modellnummer;
    QString zusatz;
    const int einträge = HängeListenzeilenAn(k, neu, utf8, true, zusatz);
    s.gültig = true;
    s.stempel = *stempel;
    s.utf8 = utf8;
    s.nurAscii = s.nurAscii && fNurAscii(neu);
    MerkeSchluss(s, *bytes);
    s.Modellnummer = k.dateien.Modellnummer;
    s.Einträge += einträge;
    return zusatz;
}

QString fFolgeModell(Katalogkern& k, const QString& nummer) {
    const QString n = fOhneRandBlanks(nummer);
    // An empty number is the one before the first model.
    if (!n.isEmpty() && !fNurZiffern(n)) {
        MeldeFehler(k, QStringLiteral("fFolgeModell"), 187, QStringLiteral("Modellnummer ungültig"));
        return QString();
    }
    k.dateien.Modellnummer = fPlusEins(n);
    return k.dateien.Modellnummer;
}

}  // namespace velkor
