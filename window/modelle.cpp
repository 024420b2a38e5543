// The model title and saving the sheet as a model: the sheet is appended to the
// model file 6A, which the program never rewrites.
#include "catalogue/definitionsdateien.h"
#include "catalogue/listentext.h"
#include "catalogue/melder.h"
#include "catalogue/positionscode.h"
#include "catalogue/tabellenundmodelle.h"
#include "engine/zeilenkopf.h"
#include "platform/textdatei.h"
#include "platform/zahltext.h"
#include "window/modelldatei.h"
#include "window/velka.h"

#include <algorithm>

namespace velkor {

namespace {

const QChar Paragraph(0x00A7);   // "§"

// Characters a title may begin with; anything else in front of it goes.
QString fTitelAlphabet() {
    return QStringLiteral("AÄÀÁÂÃÅBCDEÈÉÊË€FGHIÌÍÎÏJKL£MNÑOÖÒÓÔÕPQRS$TUÜÙÚÛVWXYÝ¥Z"
                          "aäàáâãbcç¢deëèéêfghiìíîïjklmµnñoöòóôõp¶qrstuüùúûvwxyýÿz¬_°%‰"
                          "`´'\"");
}

// Trimmed, with every run of blanks shortened to one.
QString fOhneDoppelblanks(const QString& text) {
    QString t = fOhneRandBlanks(text);
    ErsetzeSolangeVorhanden(t, QStringLiteral("  "), QStringLiteral(" "));
    return t;
}

// The title as it is saved: trimmed, single blanks, without the number of an
// example or anything else in front of its first letter.
QString fModelltitel(const QString& kopfzeile) {
    QString t = fOhneDoppelblanks(kopfzeile);
    const QString alphabet = fTitelAlphabet();
    while (!t.isEmpty() && (t[0] == QLatin1Char('_') || !alphabet.contains(t[0])))
        t = fOhneRandBlanks(t.mid(1));
    return t;
}

// The file line of sheet line k, or "" when its formula is empty.
QString fModellzeile(int k, const QString& formel) {
    QString f = fOhneDoppelblanks(fEinzeilig(formel));
    if (f.isEmpty()) return QString();
    // A label in file form typed into the sheet.
    const qsizetype klammer = f.indexOf(QLatin1Char(')'));
    if (klammer >= 0 && klammer <= 3) f = f.mid(klammer + 1);
    f.replace(QStringLiteral("...,"), QStringLiteral("…,"));
    f = fOhneRandBlanks(f);
    if (!f.contains(QLatin1Char('='))) f = QStringLiteral(" = ") + f;
    // The sheet label, "§" with one or two digits and a comma.
    if (f.startsWith(Paragraph) && f.size() > 2 && f[2] == QLatin1Char(',')) f = fOhneRandBlanks(f.mid(3));
    if (f.startsWith(Paragraph) && f.size() > 3 && f[3] == QLatin1Char(',')) f = fOhneRandBlanks(f.mid(4));
    f = QString(Paragraph) + QString::number(k) + QStringLiteral(", ") + f;
    return fZeilenKopfForm(f, -1);
}

// The date line of date row ab (0 §a, 1 §b) in file form: the label and title of the
// line the loaded model carried ("§a) Beginn" when it carried none) and the date the
// row holds now, which the sheet's formulas computed with.
QString fDatumszeile(const QString& geladen, int ab, const QString& datum) {
    const qsizetype gleich = geladen.indexOf(QLatin1Char('='));
    const QString kopf = gleich > 0 ? fOhneRandBlanks(geladen.left(gleich))
                                    : (ab == 0 ? QStringLiteral("§a) Beginn") : QStringLiteral("§b) Ende"));
    return fZeilenKopfForm(kopf + QStringLiteral(" = ") + fOhneRandBlanks(fEinzeilig(datum)), -1);
}

// Whether the title stands, in any case, in the model text gathered: the text read,
// followed by the titles saved since.
bool fTitelGesammelt(const Definitionsstand& d, const QString& titel) {
    if (fEnthältOhneGrossKlein(d.GesammelteModelle, titel) || fEnthältOhneGrossKlein(d.GesammelteTitel, titel))
        return true;
    // Where the two meet: a title that begins in the one and ends in the other.
    const qsizetype n = titel.size() - 1;
    if (n < 1 || d.GesammelteModelle.isEmpty() || d.GesammelteTitel.isEmpty()) return false;
    return fEnthältOhneGrossKlein(d.GesammelteModelle.right(n) + d.GesammelteTitel.left(n), titel);
}

// A note is written with the notes unless it holds "!" among its first five characters.
bool fIstSchlichteNotiz(const QString& notiz) {
    return !notiz.isEmpty() && !notiz.left(5).contains(QLatin1Char('!'));
}

}  // namespace

void Velka::TextboxNotiz_Change() {
    TextboxNotiz.SetBackColor(FarbeGelb);
}

void Velka::TextboxNotiz_KeyDown(int& KeyCode, int) {
    if (KeyCode != TasteEnter) return;
    NeueFormelReihenfolge();
    if (fOhneRandBlanks(TextboxNotiz.Text()).size() > 6) TextboxNotiz.SetBackColor(SystemfarbeAktiverRahmen);
}

void Velka::TasteNotiereModell_Click() {
    Combo[0]->SetFocus();
    // The title is one line, and a ";" is written as the results log writes it: model
    // tables take ";" as their field separator.
    QString t = fFeldtext(fModelltitel(fEinzeilig(TextboxNotiz.Text())));
    if (TextboxNotiz.BackColor() != SystemfarbeAktiverRahmen || t.size() <= 5) {
        MeldeFehler(kern, QStringLiteral("™TasteNotiereModell_Click"), 301,
                    QStringLiteral("Titel ist nicht quittiert oder zu kurz, bitte korrigieren!"));
        return;
    }
    StelleModelleBereit(kern);   // the models read at start-up, to compare and to append to
    const bool version = fTitelGesammelt(kern.dateien, t);
    if (!t.endsWith(QLatin1Char('.'))) t += QLatin1Char('.');
    t += QLatin1Char('/') + kern.dienste.Jetzt().date().toString(QStringLiteral("yyyy_MM_dd")) +
         QLatin1Char('.');

    QStringList modell{QString(), QStringLiteral("[__") + t};
    for (int k = 0; k < NotizPlätze; ++k) {
        const QString notiz =
            k <= LetzteZeile ? TextboxFormel[static_cast<std::size_t>(k)]->ToolTipText() : ZeilenNotizen[static_cast<std::size_t>(k)];
        if (fIstSchlichteNotiz(notiz)) modell << fEinzeilig(notiz);
    }
    // The dates go with the model when its formulas refer to them: without them the
    // model, loaded again, would compute with whatever the date rows hold then.
    const std::array<const Textfeld*, 2> datumsboxen{&TextboxDatum_a, &TextboxDatum_b};
    for (int ab = 0; ab < 2; ++ab) {
        const QString bezug = QString(Paragraph) + QLatin1Char(ab == 0 ? 'a' : 'b');
        const bool bezogen = std::any_of(TextboxFormel.begin(), TextboxFormel.end(),
                                         [&bezug](const auto& box) { return box->Text().contains(bezug); });
        if (bezogen)
            modell << fDatumszeile(ModellDatumszeilen[static_cast<std::size_t>(ab)], ab,
                                   datumsboxen[static_cast<std::size_t>(ab)]->Text());
    }
    for (int k = 0; k < NotizPlätze; ++k) {
        const QString& achtung = ZeilenNotizen[static_cast<std::size_t>(k)];
        if (achtung.startsWith(QLatin1Char('^') + fMitFührendenNullen(k, 2) +
                               QLatin1Char('!')))
            modell << fEinzeilig(achtung);
        if (k <= LetzteZeile) {
            const QString zeile = fModellzeile(k, TextboxFormel[static_cast<std::size_t>(k)]->Text());
            if (!zeile.isEmpty()) modell << zeile;
        }
    }
    modell << QStringLiteral("]§: ") + t;

    const QString pfad = fPfad(fModellordner(kern), fModelldatei6A());
    // While 6A is as the program read it, its encoding is known and only the new model
    // is read back; the file is written in the encoding it has, should the user have
    // saved it in UTF-8.
    const Lesestand6A& stand = kern.dateien.Stand6A;
    const Modellantwort antwort =
        HängeModellAn(pfad, modell, stand.gültig ? std::optional<Dateistempel>(stand.stempel) : std::nullopt,
                      stand.utf8 ? Kodierung::Utf8 : Kodierung::Ansi, stand.Modellnummer.toLongLong());
    if (!antwort.Angehängt()) {
        MeldeSchreibfehler(kern, fModelldatei6A());
        return;
    }
    kern.dienste.NachDemAnhängen(pfad);

    // 6A anew into its grid list and the search text. It may hold by now what another
    // window appended after this model: the model's number is the one its append found.
    LiesModelle6ANeu(kern, antwort.wieGelesen);
    if (!antwort.Modellnummer.isEmpty()) kern.dateien.Modellnummer = antwort.Modellnummer;

    kern.dateien.GesammelteTitel += t;
    MeldeFehler(kern, QStringLiteral("™TasteNotiereModell_Click"), 303,
                QStringLiteral("Modell 6A¸ No. ") + kern.dateien.Modellnummer +
                    (version ? QStringLiteral(", als Version,") : QString()) + QStringLiteral(" in Datei '") +
                    fModelldatei6A() + QStringLiteral("' aufgenommen"));
}

QString Velka::fSetzeModellnummer(const QString& Text) {
    const QString marke = QStringLiteral("|[__");
    StelleModelleBereit(kern);   // its numbering is the last; none of the start-up's follows
    kern.dateien.Modellnummer.clear();
    QString ergebnis;
    qsizetype von = 0;
    for (qsizetype p = Text.indexOf(marke); p >= 0; p = Text.indexOf(marke, p + 1)) {
        ergebnis += Text.mid(von, p + 1 - von) + fFolgeModell(kern, kern.dateien.Modellnummer);
        von = p + 1;
    }
    return ergebnis + Text.mid(von);
}

}  // namespace velkor
