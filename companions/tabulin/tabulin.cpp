#include "companions/tabulin/tabulin.h"

#include "platform/gemeinsameanhaenge.h"
#include "platform/textdatei.h"
#include "platform/zahltext.h"

namespace velkor {

namespace {

const QString Kopfmarke = QStringLiteral("[__");
const QString Endmarke = QStringLiteral("]§:");

// Drops leading characters of a number or category in front of a title (in one cut,
// however many there are).
QString fOhneNummer(const QString& t) {
    const QString zeichen = QStringLiteral(" [_0123456789.])");
    qsizetype i = 0;
    while (i < t.size() && zeichen.contains(t.at(i))) ++i;
    return t.mid(i);
}

// The models with a ";" that the result text names by name; the rest are counted.
constexpr qsizetype GenannteModelle = 10;

}  // namespace

QString fNummerFormat(const QString& text, int breite) {
    const QString t = fOhneRandBlanks(text);
    if (t.size() < 3) return QString();
    return t.left(1) + t.mid(1, t.size() - 2).rightJustified(breite + 1, QLatin1Char('0')) + t.right(1);
}

Tabulin::Tabulin(Dienste& dienste, QString programmordner)
    : dienste_(dienste), programmordner_(std::move(programmordner)) {
    for (int i = 0; i < 2; ++i) {
        Check[i] = std::make_unique<Kontrollkästchen>(QStringLiteral("Check"), i);
        Check[i]->Click = [this, i] { Check_Click(i); };
    }
    Combo.Click = [this] { Combo_Click(); };
}

QString Tabulin::Modellordner() const { return fPfad(programmordner_, QStringLiteral("Definitionen/Modelle")); }

std::vector<Steuerelement*> Tabulin::AlleSteuerelemente() {
    return {&Form1, &Frame1, Check[0].get(), Check[1].get(), &Combo, &Label1};
}

void Tabulin::Form_Load() {
    Form1.SetCaption(QStringLiteral("Modelle nummerieren, sammeln oder Nummern entfernen."));
    Form1.Move(0, 0, 9000, 4200);
    Frame1.Move(120, 120, 8600, 900);
    Check[0]->SetCaption(QStringLiteral("Modell Titelnummern einfügen"));
    Check[1]->SetCaption(QStringLiteral("Modell Titelnummern entfernen"));
    for (int i = 0; i < 2; ++i) {
        Check[i]->SetContainer(&Frame1);
        Check[i]->Move(120 + i * 4200, 300, 4000, 375);
    }
    Combo.Move(120, 1200, 8600, 315);
    Label1.Move(120, 1800, 8600, 2000);
    Label1.SetCaption(QStringLiteral("Info:"));

    GewählteModelldatei.clear();
    EingabePfad = Modellordner();
    Combo.AddItem(QStringLiteral("MODELLDATEI"));
    Combo.SetListIndex(0);
    const QString codes = QStringLiteral("6A6B6C6D6E6F6G6H6I");
    for (const QString& datei : fDateienIn(Modellordner(), QStringLiteral("*.txt"))) {
        const QString s = fOhneRandBlanks(fGross(datei.left(2)));
        const qsizetype p = s.size() == 2 ? codes.indexOf(s) : -1;
        if (p >= 0 && p % 2 == 0) Combo.AddItem(datei);
    }
    Combo.SetVisible(false);
}

void Tabulin::Check_Click(int) {
    Combo.SetVisible(Check[0]->Value() != Check[1]->Value());
}

void Tabulin::Combo_Click() {
    const QString f = Combo.Text();
    if (Combo.ListIndex() < 0 || f.isEmpty() || f == QStringLiteral("MODELLDATEI")) return;
    GewählteModelldatei = f;
    const bool entfernen = Check[1]->Value() != 0;
    EingabePfad = fPfad(Modellordner(), f);
    AusgabeName = entfernen ? QStringLiteral("UnnummerierteModelle.txt") : QStringLiteral("NummerierteModelle.txt");
    AusgabePfad = fPfad(Modellordner(), AusgabeName);
    TabellenPfad = fPfad(Modellordner(), QStringLiteral("ModellTabelle.csv"));

    // Each model file in its own encoding (the main program accepts UTF-8 ones too);
    // the results are written in the programs' one, Windows-1252.
    const auto eingabe = LiesDefinitionstext(EingabePfad);
    if (!eingabe) {
        Label1.SetCaption(QStringLiteral("Die Datei '") + f + QStringLiteral("' kann nicht gelesen werden."));
        return;
    }
    // The file's letter gives the first digit of the numbers (A 1 to I 9).
    const int d = f.size() > 1 ? static_cast<int>(QStringLiteral("ABCDEFGHI").indexOf(fGrossZeichen(f.at(1)))) + 1 : 0;
    int n = 0;
    QStringList ausgabe;
    QStringList tabelle;   // one text per model, the lines before the first model as a first row
    // The models whose rows had a ";" replaced: the first ones by name, the others
    // counted. Each model counts once: at its first such line.
    QStringList mitSemikolon;
    qsizetype weitereMitSemikolon = 0;
    QString modell = QStringLiteral("vor dem ersten Modell");   // the name of the current row
    bool modellGezählt = false;

    for (const QString& zeile : *eingabe) {
        QString L = fOhneRandBlanks(zeile);

        const qsizetype doppelpunkt = L.indexOf(QLatin1Char(':'));
        if (doppelpunkt >= 0 && doppelpunkt < 5) {
            QString vorn = L.left(doppelpunkt + 1);
            vorn.remove(QLatin1Char(' '));
            L = vorn + L.mid(doppelpunkt + 1);
        }

        if (L.startsWith(Endmarke)) L = QStringLiteral("]§: ") + fOhneNummer(L.mid(3));

        qsizetype m = L.indexOf(QLatin1Char(',')) + 1;
        if (m == 0 || m > 4) m = L.indexOf(QLatin1Char(')')) + 1;
        // Only a numbered label gets its two digits; the date rows' labels §a and §b
        // load by their letter and stay as they are.
        if (m >= 3 && m <= 4) {
            QString nummer = L.mid(1, m - 2);
            nummer.remove(QLatin1Char(' '));
            if (!fNurZiffern(nummer)) m = 0;
        }
        if (m >= 2 && m <= 4) {
            QString marke = fNummerFormat(L.left(m), 1);
            // A label too short to carry a number stays as it is.
            if (!marke.isEmpty()) {
                marke.replace(QLatin1Char(','), QLatin1Char(')'));
                L = marke + L.mid(m);
            }
        }

        if (L.contains(Kopfmarke)) {
            L = fOhneNummer(L);
            if (!entfernen) {
                ++n;
                L = Kopfmarke + QString::number(d) +
                    fNummerFormat(QLatin1Char('.') + QString::number(n) + QLatin1Char(')'), 2) + L;
            } else {
                L = Kopfmarke + fOhneRandBlanks(L);
            }
        }

        ausgabe.append(L);

        if (!entfernen) {
            // A ";" of the line would split its field: it is written as the results
            // log writes it, and the model is named in the result text.
            const bool semikolon = L.contains(QLatin1Char(';'));
            L.replace(QLatin1Char(';'), QStringLiteral("¸"));
            if (L.startsWith(Kopfmarke)) {
                // The model is named by its numbered head.
                modell = L.mid(Kopfmarke.size());
                modellGezählt = false;
                const qsizetype k = L.indexOf(QLatin1Char(')'));
                if (k >= 0) L.insert(k + 1, QStringLiteral("#;"));
                tabelle.append(QString());   // every model is a row of its own
                tabelle.last() += L + QLatin1Char(';');
            } else {
                if (tabelle.isEmpty()) tabelle.append(QString());
                tabelle.last() += L + QLatin1Char(';');
            }
            if (semikolon && !modellGezählt) {
                modellGezählt = true;
                if (mitSemikolon.size() < GenannteModelle) mitSemikolon.append(modell);
                else ++weitereMitSemikolon;
            }
        }
    }

    // Both results are written before either is put in place: a failed run leaves
    // both files as they were, so that running it again appends the models once.
    const bool mitTabelle = !entfernen;
    std::vector<Anhang> anhänge{{AusgabePfad, ausgabe}};
    if (mitTabelle) anhänge.push_back({TabellenPfad, tabelle.isEmpty() ? QStringList{QString()} : tabelle});
    const std::optional<QString> fehlgeschlagen = HängeGemeinsamAn(anhänge);

    if (fehlgeschlagen) {
        const QString name = *fehlgeschlagen == TabellenPfad ? QStringLiteral("ModellTabelle.csv") : AusgabeName;
        Label1.SetCaption(QStringLiteral("Die Datei '") + name +
                          QStringLiteral("' kann nicht geschrieben werden. Es wurde nichts angefügt."));
    } else {
        QString text = entfernen ? QStringLiteral("Die entnummerierten Modelle der Datei '")
                                 : QStringLiteral("Die nummerierten Modelle der Datei '");
        // The path within the program's folder, written as this desktop writes paths.
        text += f + QStringLiteral("' sind der Datei im Pfad '") + QStringLiteral("Definitionen/Modelle/") +
                AusgabeName + QStringLiteral("' angefügt.") + QStringLiteral("\r\n\r\n");
        if (mitTabelle) text += QStringLiteral("Die Datei 'ModellTabelle.csv' ist um die nummerierten Modelle erweitert.");
        if (mitTabelle && !mitSemikolon.isEmpty())
            text += QStringLiteral(" In der Tabelle steht ein Semikolon als '¸' in: ") +
                    mitSemikolon.join(QStringLiteral(", ")) +
                    (weitereMitSemikolon > 0
                         ? QStringLiteral(" … und %1 weiteren Modellen").arg(weitereMitSemikolon)
                         : QString()) +
                    QLatin1Char('.');
        Label1.SetCaption(text);
    }

    if (entfernen) {
        Check[1]->SetValue(0);
    } else {
        Check[0]->SetValue(0);
        Combo.SetListIndex(-1);
    }
}

}  // namespace velkor
