// Targets of the companion programs: Bilanzo's reading of the results log, Tabulin's
// model file and the rate page of Kurse.
#include "companions/bilanzo/bilanzo.h"
#include "companions/kurse/kurse.h"
#include "companions/tabulin/tabulin.h"
#include "fuzz/ziele.h"
#include "platform/textdatei.h"
#include "testhilfe/skriptdienste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace velkor::fuzz {

namespace {

void Schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly)) f.write(inhalt);
}

}  // namespace

void Bilanzo(const QByteArray& eingabe) {
    QTemporaryDir ordner;
    Schreibe(fPfad(ordner.path(), QStringLiteral("VELKOR_Resultate.csv")), eingabe);
    SkriptDienste dienste;
    velkor::Bilanzo b(dienste, ordner.path());
    b.FindeProgramm = [](const QString&) { return QString(); };
    b.Form_Load();
    // A pass over each of the first titles.
    for (int i = 0; i < b.TC.ListCount() && i < 8; ++i) b.TC.SetListIndex(i);
}

void Tabulin(const QByteArray& eingabe) {
    QTemporaryDir ordner;
    QDir(ordner.path()).mkpath(QStringLiteral("Definitionen/Modelle"));
    const QString name = QStringLiteral("6B Sammlung.txt");
    Schreibe(fPfad(ordner.path(), QStringLiteral("Definitionen/Modelle/") + name), eingabe);
    SkriptDienste dienste;
    velkor::Tabulin t(dienste, ordner.path());
    t.Form_Load();
    // Numbering, then taking the numbers away again.
    for (int nehmeWeg : {0, 1}) {
        t.Check[0]->SetValue(1 - nehmeWeg);
        t.Check[1]->SetValue(nehmeWeg);
        t.Combo.SetListIndex(0);
        t.Combo.SetListIndex(static_cast<int>(t.Combo.Items().indexOf(name)));
    }
}

void Kursseite(const QByteArray& eingabe) {
    fKursZeilen(eingabe);
    QTemporaryDir ordner;
    Schreibe(fPfad(ordner.path(), QStringLiteral("Kursseite.txt")), "https://kurse.invalid/\r\n");
    SkriptDienste dienste;
    Kurse k(dienste, ordner.path());
    k.HoleSeite = [&](const QUrl&) { return Seitenabruf{true, eingabe, QString()}; };
    k.Form_Load();
}

}  // namespace velkor::fuzz
