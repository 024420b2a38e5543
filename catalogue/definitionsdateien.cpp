#include "catalogue/definitionsdateien.h"

#include "catalogue/listentext.h"
#include "catalogue/melder.h"
#include "catalogue/positionscode.h"
#include "platform/textdatei.h"
#include "platform/zahltext.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

QString fPfad6A(const Katalogkern& k) { return fPfad(fModellordner(k), fModelldatei6A()); }

// Where "[__" stands among the first four places of a line (text or bytes), or -1:
// only a model head there counts.
template <class Ansicht>
qsizetype fModellkopfVorn(Ansicht z) {
    for (qsizetype q = 0; q <= 3 && q + 3 <= z.size(); ++q)
        if (fZeichenwert(z[q]) == u'[' && fZeichenwert(z[q + 1]) == u'_' && fZeichenwert(z[q + 2]) == u'_') return q;
    return -1;
}

// Turns the lines of a definition or model file (bytes in UTF-8 or Windows-1252) into
// its list text: every line closed by "|", heads numbered from k.dateien.Modellnummer
// on. Lines are converted one at a time, so the text of the whole file never stands in
// memory beside its list text. With enden, the end of every entry is noted.
class Listenzeilen {
public:
    // The entries' ends are noted from place basis of the list on.
    Listenzeilen(Katalogkern& k, bool modell, QString& liste, Eintragsenden* enden, qsizetype basis = 0)
        : k_(k), modell_(modell), liste_(liste), enden_(enden), basis_(basis) {}

    int Einträge() const { return einträge_; }

    void Zeile(QByteArrayView z, bool utf8) {
        const int merkmale = fMerkmale(z);
        if (!utf8 && !(merkmale & (Strich | Rückstrich))) {
            // Most lines stay as they are: straight into the list text.
            const bool ende = z.startsWith(']');
            const qsizetype kopf = modell_ && !ende ? fModellkopfVorn(z) : -1;
            if (!ende && kopf < 0) {
                HängeAnsiAn(liste_, z, strich_);
                Notiere(liste_.size() - 1, merkmale & Klammer);
                return;
            }
            // A model head gets the next number in front, a model's end the number of the
            // last head behind its mark (and so its blank once more): as below, without
            // a copy of the line.
            if (kopf == 0 || z.startsWith(schlussmarkeAnsi_)) {
                if (kopf == 0) {
                    liste_ += fFolgeModell(k_, k_.dateien.Modellnummer);
                } else {
                    liste_ += schlussmarke_;
                    liste_ += k_.dateien.Modellnummer;
                    z = z.sliced(3);
                }
                HängeAnsiAn(liste_, z, strich_);
                Notiere(liste_.size() - 1, merkmale & Klammer);
                return;
            }
        }
        zeile_.resize(0);
        if (utf8) zeile_.append(QString::fromUtf8(z));
        else HängeAnsiAn(zeile_, z);
        zeile_.append(QLatin1Char('|'));
        if (merkmale & Strich) zeile_.replace(doppelstrich_, strich_);
        if (zeile_.contains(QLatin1Char('\\'))) zeile_.remove(kopfmarke_);
        // The number goes behind the mark, and the line follows from its fourth
        // character on, so the mark's blank stands once more after the number.
        if (zeile_.startsWith(schlussmarke_)) zeile_ = schlussmarke_ + k_.dateien.Modellnummer + zeile_.mid(3);
        if (modell_) {
            const qsizetype p = fModellkopfVorn(QStringView(zeile_));
            if (p >= 1 && p <= 3) {
                zeile_ = zeile_.mid(p);   // a head with something in front: no number
            } else if (p == 0) {
                zeile_ = fFolgeModell(k_, k_.dateien.Modellnummer) + zeile_;
            }
        }
        const qsizetype anfang = liste_.size();
        liste_ += zeile_;
        // Each entry of the line, and whether a backslash or a bracket stands in it.
        bool genauer = false;
        for (qsizetype i = 0; i < zeile_.size(); ++i) {
            const QChar c = zeile_[i];
            if (c == QLatin1Char('|')) {
                Notiere(anfang + i, genauer);
                genauer = false;
            } else if (c == QLatin1Char('\\') || c == QLatin1Char('(')) {
                genauer = true;
            }
        }
    }

private:
    enum { Strich = 1, Rückstrich = 2, Klammer = 4 };
    // Which of "|", "\" and "(" the bytes of a line hold, eight at a time.
    static int fMerkmale(QByteArrayView z) {
        int m = 0;
        const char* b = z.data();
        qsizetype i = 0;
#if defined(__SSE2__)
        // Sixteen at a time, then eight.
        const __m128i strich = _mm_set1_epi8('|');
        const __m128i rückstrich = _mm_set1_epi8('\\');
        const __m128i klammer = _mm_set1_epi8('(');
        for (; i + 16 <= z.size(); i += 16) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(x, strich)) != 0) m |= Strich;
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(x, rückstrich)) != 0) m |= Rückstrich;
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(x, klammer)) != 0) m |= Klammer;
        }
#endif
        for (; i + 8 <= z.size(); i += 8) {
            quint64 wort;
            std::memcpy(&wort, b + i, 8);
            if (fWortEnthält(wort, '|')) m |= Strich;
            if (fWortEnthält(wort, '\\')) m |= Rückstrich;
            if (fWortEnthält(wort, '(')) m |= Klammer;
        }
        for (; i < z.size(); ++i) {
            if (b[i] == '|') m |= Strich;
            if (b[i] == '\\') m |= Rückstrich;
            if (b[i] == '(') m |= Klammer;
        }
        return m;
    }
    void Notiere(qsizetype ende, bool genauer) {
        ++einträge_;
        if (enden_) enden_->push_back(genauer ? (ende - basis_) | EintragGenauer : ende - basis_);
    }

    Katalogkern& k_;
    const bool modell_;
    QString& liste_;
    Eintragsenden* enden_;
    const qsizetype basis_;
    int einträge_ = 0;
    QString zeile_;   // one buffer for the lines that are changed
    const QString kopfmarke_ = fKopfmarke();
    const QString schlussmarke_ = QStringLiteral("]§: ");
    const QByteArray schlussmarkeAnsi_ = fAlsAnsi(schlussmarke_);
    const QString doppelstrich_ = QStringLiteral("||");
    const QString strich_ = QStringLiteral("|");
};

// How a reading leaves the last byte of the file (0: no byte).
void MerkeSchluss(Lesestand6A& s, char letztes) {
    if (letztes == 0) return;
    s.zeilenendeAmSchluss = letztes == '\r' || letztes == '\n';
    s.crAmSchluss = letztes == '\r';
}

}  // namespace

namespace {

// The file of a code: its name and path, the file created when missing. False when the
// code has none.
bool fDateiDesCodes(Katalogkern& k, const QString& code, QString& name, QString& pfad) {
    const bool modell = fIstModellcode(code);
    if (!modell && !fIstKennwertcode(code)) return false;
    name = fDefinitionsDatei(k, code);
    if (name.isEmpty()) {
        if (code != QStringLiteral("6A")) return false;
        name = fModelldatei6A();
    }
    pfad = fPfad(modell ? fModellordner(k) : fKennwertordner(k), name);
    ErzeugeWennFehlt(pfad);
    return true;
}

// The list text of a file appended to liste: its head, then its lines as lies hands them
// to the function it is given (nullopt when the file cannot be read). grösse is the
// file's size as far as known (room for the list text), -1 when unknown.
void HängeListentextAn(Katalogkern& k, const QString& code, const QString& name, QString& liste,
                       Eintragsenden* enden, qsizetype basis, qint64 grösse,
                       const std::function<std::optional<Definitionslesung>(const std::function<void(QByteArrayView)>&,
                                                                            bool*)>& lies) {
    const bool modell = fIstModellcode(code);
    const bool ist6A = code == QStringLiteral("6A");
    if (modell) k.dateien.Modellnummer.clear();
    if (ist6A) k.dateien.Stand6A = Lesestand6A{};

    const qsizetype anfang = liste.size();
    // The list text is about as long as the file: room for it at once, unless there is.
    if (grösse >= 0) {
        const qsizetype bedarf = name.size() + 4 + grösse + grösse / 16;
        if (liste.capacity() - liste.size() < bedarf) liste.reserve(liste.size() + bedarf);
    }
    liste += name.left(2) + fKopfmarke() + name.mid(2).chopped(3) + QLatin1Char('|');
    if (enden) enden->push_back((liste.size() - 1 - basis) | EintragGenauer);   // the head
    Listenzeilen zeilen(k, modell, liste, enden, basis);
    bool utf8 = false;
    const auto lesung = lies([&](QByteArrayView z) { zeilen.Zeile(z, utf8); }, &utf8);
    if (ist6A && lesung && lesung->stempel) {
        Lesestand6A& s = k.dateien.Stand6A;
        s.gültig = true;
        s.stempel = *lesung->stempel;
        s.utf8 = lesung->kodierung == Kodierung::Utf8;
        s.mitMarke = lesung->mitMarke;
        s.nurAscii = lesung->nurAscii;
        MerkeSchluss(s, lesung->letztesByte);
        s.Modellnummer = k.dateien.Modellnummer;
        s.Einträge = zeilen.Einträge();
        s.ListenAnfang = 0;
        s.ListenLänge = liste.size() - anfang;
    }
}

}  // namespace

void LiesDefinitionsDateiIn(Katalogkern& k, const QString& code, QString& liste, Eintragsenden* enden,
                            qsizetype basis) {
    QString name, pfad;
    if (!fDateiDesCodes(k, code, name, pfad)) return;
    const auto stempel = fDateistempel(pfad);
    HängeListentextAn(k, code, name, liste, enden, basis, stempel ? stempel->grösse : -1,
                      [&](const std::function<void(QByteArrayView)>& zeile, bool* utf8) {
                          return LiesDefinitionszeilen(pfad, zeile, utf8);
                      });
}

std::optional<Definitionsdatei> fLiesDefinitionsbytes(Katalogkern& k, const QString& code) {
    Definitionsdatei d;
    QString pfad;
    if (!fDateiDesCodes(k, code, d.name, pfad)) return std::nullopt;
    d.code = code;
    d.inhalt = LiesDefinitionsbytes(pfad);
    return d;
}

void HängeDefinitionsdateiAn(Katalogkern& k, const Definitionsdatei& d, QString& liste, Eintragsenden* enden,
                             qsizetype basis) {
    HängeListentextAn(k, d.code, d.name, liste, enden, basis, d.inhalt ? d.inhalt->bytes.size() : -1,
                      [&](const std::function<void(QByteArrayView)>& zeile,
                          bool* utf8) -> std::optional<Definitionslesung> {
                          if (!d.inhalt) return std::nullopt;
                          Definitionslesung l = DefinitionszeilenVon(d.inhalt->bytes, zeile, utf8);
                          l.stempel = d.inhalt->stempel;
                          return l;
                      });
}

QString fLiesDefinitionsDatei(Katalogkern& k, const QString& code, Eintragsenden* enden) {
    if (enden) enden->clear();
    QString liste;
    LiesDefinitionsDateiIn(k, code, liste, enden);
    return liste;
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
    Listenzeilen zeilen(k, true, zusatz, nullptr);
    FürJedeZeile(neu, [&](QByteArrayView z) { zeilen.Zeile(z, utf8); });
    s.gültig = true;
    s.stempel = *stempel;
    s.utf8 = utf8;
    s.nurAscii = s.nurAscii && fNurAscii(neu);
    MerkeSchluss(s, bytes->isEmpty() ? char(0) : bytes->back());
    s.Modellnummer = k.dateien.Modellnummer;
    s.Einträge += zeilen.Einträge();
    return zusatz;
}

qint64 fAnzahlModellköpfe(QByteArrayView bytes) {
    // Heads, marks and bars are ASCII, the same bytes in either encoding.
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
    const QByteArray kopfmarke = fAlsAnsi(fKopfmarke());
    qint64 köpfe = 0;
    FürJedeZeile(bytes, [&](QByteArrayView z) {
        if (z.startsWith("[__")) {
            ++köpfe;
        } else if (z.startsWith('\\')) {
            // As the reading makes the line: closed by "|", "||" made one, "\\\" removed.
            QByteArray zeile = z.toByteArray() + '|';
            zeile.replace("||", "|").replace(kopfmarke, QByteArray());
            if (zeile.startsWith("[__")) ++köpfe;
        }
    });
    return köpfe;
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
