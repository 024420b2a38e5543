#include "catalogue/melder.h"

#include "platform/textdatei.h"
#include "platform/zahltext.h"

#include <algorithm>

namespace velkor {

namespace {

const QChar Informationszeichen(0x2122);   // "™"
const QChar Trennzeichen(0x00B8);          // "¸"

// Whether a line of the messages file is the line for a number: the decimal value of
// its first three characters equals it ("1.5" is no line for 1, "9e9" none at all).
bool fIstZeileFür(const QString& zeile, int nummer) {
    // Three digits, as the program writes them, directly; anything else by the reading.
    if (zeile.size() >= 3 && fIstDezimalziffer(zeile[0]) && fIstDezimalziffer(zeile[1]) && fIstDezimalziffer(zeile[2]))
        return (zeile[0].unicode() - u'0') * 100 + (zeile[1].unicode() - u'0') * 10 + (zeile[2].unicode() - u'0') == nummer;
    return fZahl(zeile.left(3)) == nummer;
}

// Wording of a line (from its fifth character); "" for a line of four characters or fewer.
QString fWortlaut(const QString& zeile) { return zeile.size() > 4 ? zeile.mid(4) : QString(); }

// The longest text a message quotes (the formula read so far, the symbol, the
// variable part): the box appears at once and its reason stays in sight.
constexpr qsizetype LängsterZitattext = 120;

// A longer text keeps a third of that length from its beginning and the rest from
// its end (where the reading stopped), with "…" between; no character is cut in two.
QString fGekürzt(const QString& text) {
    if (text.size() <= LängsterZitattext) return text;
    qsizetype anfang = LängsterZitattext / 3;
    qsizetype ende = text.size() - (LängsterZitattext - anfang - 1);
    if (text[anfang - 1].isHighSurrogate()) --anfang;
    if (text[ende].isLowSurrogate()) ++ende;
    return text.left(anfang) + QStringLiteral("…") + text.mid(ende);
}

// The built-in text with its variable part (after "¸") shortened.
QString fMitGekürztemTeil(const QString& text, qsizetype trenner) {
    return trenner < 0 ? text : text.left(trenner + 1) + fGekürzt(text.mid(trenner + 1));
}

}  // namespace

QString fInKlammern(const QString& text) { return QStringLiteral("¸ «") + text + QStringLiteral("»"); }

QString fMeldungsdatei(const Katalogkern& k) {
    return fPfad(k.Programmordner, QStringLiteral("Definitionen/Aufmachung/VELKOR_Meldungen.txt"));
}

namespace {

// The messages file as one report reads it: at most once, created empty when missing;
// with a reporter's state, its lines are kept from one report to the next while the
// file keeps its stamp. What the report appends is added to the lines read, so that
// the file is not read again for it.
class Meldungsdatei {
public:
    explicit Meldungsdatei(const Katalogkern& k, Melderzustand* zustand = nullptr)
        : pfad_(fMeldungsdatei(k)), zustand_(zustand) {
        const auto stempel = fDateistempel(pfad_);
        if (zustand_ && stempel && zustand_->MeldungsStempel == stempel) {
            zeilen_ = zustand_->Meldungszeilen;
            return;
        }
        if (!stempel) ErzeugeWennFehlt(pfad_);
        zeilen_.emplace();
        bool utf8 = false;
        const auto lesung = LiesDefinitionszeilen(
            pfad_, [&](QByteArrayView z) { zeilen_->append(utf8 ? QString::fromUtf8(z) : fAusAnsi(z)); }, &utf8);
        if (!lesung) zeilen_.reset();
        if (zustand_) {
            zustand_->MeldungsStempel = lesung ? lesung->stempel : std::nullopt;
            zustand_->Meldungszeilen = zeilen_.value_or(QStringList());
        }
    }
    // The first line for the number, or "".
    QString Zeile(int nummer) const {
        if (zeilen_)
            for (const auto& z : *zeilen_)
                if (fIstZeileFür(z, nummer)) return z;
        return QString();
    }
    // Appends the line for the number unless the file has one; an unreadable file gets
    // nothing (the built-in text serves). A line the file could not take (a link or
    // anything but a regular file in its place, a write-protected file, a full disk)
    // counts as refused.
    void Notiere(int nummer, const QString& text) {
        if (!zeilen_) {
            abgelehnt_ = true;
            return;
        }
        if (!Zeile(nummer).isEmpty()) return;
        const int trenner = text.indexOf(Trennzeichen);
        const QString zeile = fMitFührendenNullen(nummer, 3) + QLatin1Char(' ') + (trenner >= 0 ? text.left(trenner + 1) : text);
        // Another window may have added the line since this one read the file: looked for
        // again under the file's lock, so that it never stands there twice.
        Anhangsregel regel;
        regel.prüfung = [nummer](const QStringList& datei) {
            return std::any_of(datei.begin(), datei.end(), [nummer](const QString& z) { return fIstZeileFür(z, nummer); })
                       ? 1 : 0;
        };
        const Anhangsantwort antwort = HängeDefinitionszeilenAn(pfad_, {zeile}, regel);
        if (antwort.Angehängt()) {
            zeilen_->append(zeile);
            if (zustand_) zustand_->MeldungsdateiAbgelehntGemeldet = false;
        } else if (antwort.art == Anhangsantwort::Art::Unschreibbar) {
            abgelehnt_ = true;
        }
        // The next report reads the file as it now is.
        if (zustand_) zustand_->MeldungsStempel.reset();
    }
    // A line could not be written to the file.
    bool Abgelehnt() const { return abgelehnt_; }

private:
    QString pfad_;
    Melderzustand* zustand_;
    std::optional<QStringList> zeilen_;
    bool abgelehnt_ = false;
};

}  // namespace

QString fMeldungsZeile(const Katalogkern& k, int nummer) { return Meldungsdatei(k).Zeile(nummer); }

void NotiereMeldung(const Katalogkern& k, int nummer, const QString& text) { Meldungsdatei(k).Notiere(nummer, text); }

void MeldeFehler(Katalogkern& k, const QString& name, int nummer, const QString& text) {
    ++k.melder.Meldungszähler;
    // One reading of the messages file serves the whole report, and the next ones while
    // the file stays as it is.
    Meldungsdatei datei(k, &k.melder);
    // The two phrases of composed messages are always in the file.
    if (datei.Zeile(98).isEmpty()) datei.Notiere(98, QStringLiteral("Im Ausdruck"));
    if (datei.Zeile(99).isEmpty()) datei.Notiere(99, QStringLiteral("beim Symbol"));

    if (!name.startsWith(Informationszeichen) && k.melder.FehlerAnzahl < GrössteFehlerAnzahl) ++k.melder.FehlerAnzahl;

    QString zeilenmarke;
    if (k.melder.FehlerAnzahl >= 1)
        zeilenmarke = QStringLiteral("in der Formel §") + QString::number(k.melder.FormelNummer) + QLatin1Char(':');

    if (k.melder.FehlerAnzahl <= 1) {
        QString phrase1 = fWortlaut(datei.Zeile(98));
        if (phrase1.isEmpty()) phrase1 = QStringLiteral("Im Ausdruck");
        QString phrase2 = fWortlaut(datei.Zeile(99));
        if (phrase2.isEmpty()) phrase2 = QStringLiteral("beim Symbol");

        QString meldungstext;
        const QString wortlaut = fWortlaut(datei.Zeile(nummer));
        const qsizetype trenner = text.indexOf(Trennzeichen);
        if (wortlaut.isEmpty()) {
            datei.Notiere(nummer, text);
            meldungstext = fMitGekürztemTeil(text, trenner);
        } else {
            meldungstext = zeilenmarke + wortlaut + (trenner >= 0 ? fGekürzt(text.mid(trenner + 1)) : QString());
        }

        QString kopf = nummer == 303 ? QString() : QString::number(nummer) + QStringLiteral(": ");
        if (k.melder.GelesenerText.size() > 1) {
            kopf += phrase1 + QStringLiteral(" «") + fGekürzt(k.melder.GelesenerText) + QStringLiteral("», ");
            // The symbol read last: at the end of the text the reader's current symbol is
            // empty, and the place of the error is the last character it read.
            const QString symbol = k.melder.Symbol.isEmpty() ? k.melder.GelesenerText.right(1) : k.melder.Symbol;
            kopf += phrase2 + QStringLiteral(", «") + fGekürzt(symbol) + QStringLiteral("», ");
        }
        QString meldung = kopf + meldungstext;
        if (!(meldungstext.endsWith(QLatin1Char('?')) || meldungstext.endsWith(QLatin1Char('!')) ||
              meldungstext.endsWith(QLatin1Char('.'))))
            meldung += QLatin1Char('.');
        k.dienste.Meldung(meldung, k.Programmtitel);
    }

    if (nummer > LetzteMeldungsNummer)
        k.dienste.Meldung(QStringLiteral("LetzteMeldungsNummer nachführen!"), k.Programmtitel);

    // The messages file refused a line: the user is told after the message itself, as
    // for every file that cannot be written. The report of it refuses its own lines
    // again; by then it counts as reported, so it reports nothing more.
    if (datei.Abgelehnt() && !k.melder.MeldungsdateiAbgelehntGemeldet) {
        k.melder.MeldungsdateiAbgelehntGemeldet = true;
        MeldeSchreibfehler(k, QStringLiteral("VELKOR_Meldungen.txt"));
    }
}

namespace {

// Reports apart from the computation: neither its error count nor the formula text
// read last belong to such a message, and both are as before afterwards.
void MeldeAbseits(Katalogkern& k, const QString& name, int nummer, const QString& text) {
    const qint16 anzahl = k.melder.FehlerAnzahl;
    const QString gelesen = k.melder.GelesenerText;
    const QString symbol = k.melder.Symbol;
    k.melder.FehlerAnzahl = 0;
    k.melder.GelesenerText.clear();
    k.melder.Symbol.clear();
    MeldeFehler(k, name, nummer, text);
    k.melder.FehlerAnzahl = anzahl;
    k.melder.GelesenerText = gelesen;
    k.melder.Symbol = symbol;
}

}  // namespace

void MeldeSchreibfehler(Katalogkern& k, const QString& datei) {
    MeldeAbseits(k, QStringLiteral("™MeldeSchreibfehler"), 327,
                 QStringLiteral("Datei konnte nicht geschrieben werden, sie bleibt wie sie war") + fInKlammern(datei));
}

void MeldeAnzeigefehler(Katalogkern& k, const QString& datei) {
    MeldeAbseits(k, QStringLiteral("™MeldeAnzeigefehler"), 329,
                 QStringLiteral("Kein Programm zeigt die Datei an, sie bleibt, wo sie ist") + fInKlammern(datei));
}

}  // namespace velkor
