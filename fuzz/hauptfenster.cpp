// Targets that run the main window or its catalogues over a fresh folder that holds
// the input as one of its files.
#include "catalogue/definitionsdateien.h"
#include "catalogue/kataloglader.h"
#include "catalogue/melder.h"
#include "engine/resultateprotokoll.h"
#include "fuzz/ziele.h"
#include "platform/textdatei.h"
#include "testhilfe/skriptdienste.h"
#include "window/velka.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

namespace velkor::fuzz {

namespace {

// A fresh working folder with the definition folders the programs create.
struct Ordner {
    QTemporaryDir temporär;
    QString pfad = temporär.path();
    Ordner() {
        for (const char* unter : {"Definitionen/Aufmachung", "Definitionen/Modelle", "Definitionen/Kennwerte"})
            QDir(pfad).mkpath(QLatin1String(unter));
    }
    void Schreibe(const QString& name, const QByteArray& inhalt) const {
        QFile f(fPfad(pfad, name));
        if (f.open(QIODevice::WriteOnly)) f.write(inhalt);
    }
};

// The main window started over the folder.
void Starte(const Ordner& o, const std::function<void(Velka&)>& danach = {}) {
    SkriptDienste dienste;
    Velka velka(dienste, o.pfad, Ausgabe{});
    velka.Form_Load();
    if (danach) danach(velka);
}

// The engine with every catalogue loaded over the folder.
void LadeAlles(const Ordner& o) {
    SkriptDienste dienste;
    Rechenkern k(dienste, o.pfad);
    LadeKataloge(k);
}

}  // namespace

void Zeile(const QByteArray& eingabe) {
    const Ordner o;
    Starte(o, [&](Velka& v) {
        const QStringList zeilen = QString::fromUtf8(eingabe).split(QLatin1Char('\n'));
        for (int i = 0; i < static_cast<int>(zeilen.size()) && i < 28; ++i) {
            v.TextboxFormel[i]->SetText(zeilen[i]);
            v.TextboxFormel[i]->LöseKeyDownAus(TasteEnter, 0);
        }
    });
}

void Meldungen(const QByteArray& eingabe) {
    const Ordner o;
    o.Schreibe(QStringLiteral("Definitionen/Aufmachung/VELKOR_Meldungen.txt"), eingabe);
    SkriptDienste dienste;
    Katalogkern k(dienste, o.pfad);
    for (int nummer : {1, 116, 140, 187, 307, 999}) {
        fMeldungsZeile(k, nummer);
        MeldeFehler(k, QStringLiteral("Fuzz"), nummer, QStringLiteral("Text¸ «Teil»"));
    }
}

void Tabelle(const QByteArray& eingabe) {
    const Ordner o;
    o.Schreibe(QStringLiteral("Definitionen/Kennwerte/1E Kennwerte.txt"), eingabe);
    LadeAlles(o);
}

void Modell(const QByteArray& eingabe) {
    const Ordner o;
    o.Schreibe(QStringLiteral("Definitionen/Modelle/") + fModelldatei6A(), eingabe);
    o.Schreibe(QStringLiteral("Definitionen/Modelle/6B Modelle.txt"), eingabe);
    Starte(o);
}

void Einstellungen(const QByteArray& eingabe) {
    const Ordner o;
    o.Schreibe(QStringLiteral("VELKOR_Einstellungen.txt"), eingabe);
    Starte(o);
}

void Protokoll(const QByteArray& eingabe) {
    const Ordner o;
    o.Schreibe(fProtokollName(), eingabe);
    SkriptDienste dienste;
    Rechenkern k(dienste, o.pfad);
    LegeProtokollAn(k);
}

void Zeitstempel(const QByteArray& eingabe) {
    const Ordner o;
    o.Schreibe(QStringLiteral("VELKOR_Zeitstempel.txt"), eingabe);
    Starte(o, [](Velka& v) {
        // Every entry of the booking list, each of which totals its period from the file.
        for (int i = 0; i < v.ComboProjektZeitstempel.ListCount() && i < 40; ++i)
            v.ComboProjektZeitstempel.SetListIndex(i);
    });
}

void Kursdatei(const QByteArray& eingabe) {
    const Ordner o;
    o.Schreibe(QStringLiteral("Kurse.csv"), eingabe);
    LadeAlles(o);
}

}  // namespace velkor::fuzz
