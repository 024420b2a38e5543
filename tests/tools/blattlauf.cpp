#include "tools/blattlauf.h"
#include "testhilfe/skriptdienste.h"
#include "window/velka.h"
#ifdef VELKOR_ZAHLENANALYSE
#include "numberlist/zahlenanalyse.h"
#endif
#include <QDir>
#include <QTemporaryDir>

namespace velkor {

namespace {

// Scripted services that print every message box as it is shown; Yes/No boxes
// are answered No and input boxes with "".
class BlattDienste : public SkriptDienste {
public:
    explicit BlattDienste(const std::function<void(const QString&)>& ausgabe) : ausgabe_(ausgabe) {}
    void Meldung(const QString& text, const QString& titel) override {
        ausgabe_(QStringLiteral("Meldung\t") + text);
        SkriptDienste::Meldung(text, titel);
    }
    bool Frage(const QString& text, const QString& titel) override {
        ausgabe_(QStringLiteral("Meldung\t") + text);
        return SkriptDienste::Frage(text, titel);
    }
private:
    std::function<void(const QString&)> ausgabe_;
};

// Code of grid list i: the digit for the column, the letter for the row.
QString fRastercode(int i) {
    return QString::number(i % 6 + 1) + QChar(u'A' + i / 6);
}

// Display texts end in one blank that only pads the right-aligned box; it is left
// out of the record, everything before it stays as shown.
QString fOhnePolsterblank(const QString& text) {
    return text.endsWith(QLatin1Char(' ')) ? text.chopped(1) : text;
}

}  // namespace

bool fLiesBlattoptionen(const QStringList& argumente, Blattoptionen& o, QString& fehler) {
    for (int i = 0; i < argumente.size(); ++i) {
        const QString& a = argumente[i];
        if (a == QLatin1String("--basis")) {
            o.basis = true;
        } else if (a == QLatin1String("--kompakt")) {
            o.kompakt = true;
        } else if (a == QLatin1String("--raster")) {
            o.raster = true;
        } else if (a == QLatin1String("--berechnen")) {
            o.berechnen = true;
        } else if (a == QLatin1String("--notiz") || a == QLatin1String("--stellen") ||
                   a == QLatin1String("--ordner") || a == QLatin1String("--einheit")) {
            if (i + 1 >= argumente.size()) {
                fehler = a + QStringLiteral(" braucht einen Wert");
                return false;
            }
            const QString wert = argumente[++i];
            if (a == QLatin1String("--notiz")) {
                o.notiz = wert;
            } else if (a == QLatin1String("--stellen")) {
                o.stellen = wert;
            } else if (a == QLatin1String("--ordner")) {
                o.ordner = wert;
            } else {
                const qsizetype gleich = wert.indexOf(QLatin1Char('='));
                bool ok = false;
                const int zeile = gleich > 0 ? wert.left(gleich).toInt(&ok) : -1;
                if (!ok || zeile < 0 || zeile > 27) {
                    fehler = QStringLiteral("--einheit erwartet N=EINHEIT mit N von 0 bis 27: ") + wert;
                    return false;
                }
                o.einheiten.append({zeile, wert.mid(gleich + 1)});
            }
        } else {
            fehler = QStringLiteral("unbekannte Option: ") + a;
            return false;
        }
    }
    return true;
}

QString fFarbwort(Farbe f) {
    switch (f) {
    case FarbeWeiss:
    case SystemfarbeFenster: return QStringLiteral("weiss");
    case FarbeGelb: return QStringLiteral("gelb");
    case FarbeRot: return QStringLiteral("rot");
    case FarbeGrün: return QStringLiteral("gruen");
    case FarbeCyan: return QStringLiteral("cyan");
    case SystemfarbeMenü: return QStringLiteral("menue");
    case SystemfarbeAktiverRahmen: return QStringLiteral("aktiv");
    default: return QStringLiteral("#%1").arg(f, 6, 16, QLatin1Char('0'));
    }
}

int FühreBlattAus(const Blattoptionen& o, const QStringList& zeilen,
                  const std::function<void(const QString&)>& ausgabe) {
    QTemporaryDir temporär;
    QString ordner = o.ordner;
    if (ordner.isEmpty()) {
        if (!temporär.isValid()) return 3;
        ordner = temporär.path();
    } else if (!QDir().mkpath(ordner)) {
        return 3;
    }

    BlattDienste dienste(ausgabe);
    Velka velka(dienste, QDir(ordner).absolutePath(),
                Ausgabe{o.basis ? Edition::Basis : Edition::Voll,
                        o.kompakt ? Layout::Kompakt : Layout::Normal});
#ifdef VELKOR_ZAHLENANALYSE
    if (!o.basis) RüsteZahlenanalyseAus(velka);
#endif
    velka.Form_Load();

    if (!o.notiz.isEmpty()) {
        velka.TextboxNotiz.SetText(o.notiz);
        velka.TextboxNotiz.LöseKeyDownAus(TasteEnter, 0);
    }
    if (!o.stellen.isEmpty()) velka.TextboxStellen.SetText(o.stellen);

    const int anzahl = std::min<int>(static_cast<int>(zeilen.size()), 28);
    for (int i = 0; i < anzahl; ++i) {
        if (zeilen[i].isEmpty()) continue;
        velka.TextboxFormel[i]->SetText(zeilen[i]);
        velka.TextboxFormel[i]->LöseKeyDownAus(TasteEnter, 0);
    }
    if (o.berechnen) velka.Taste[0]->LöseClickAus();
    for (const auto& [zeile, einheit] : o.einheiten) {
        velka.TextboxResultat[zeile]->SetText(einheit);
        velka.TextboxResultat[zeile]->LöseKeyDownAus(TasteEnter, 0);
    }

    for (int n = 0; n < 28; ++n) {
        const Textfeld& formel = *velka.TextboxFormel[n];
        const Textfeld& resultat = *velka.TextboxResultat[n];
        if (formel.Text().isEmpty() && resultat.Text().isEmpty()) continue;
        const Kombifeld& liste = *velka.ComboResultat[n];
        const QStringList felder{
            QStringLiteral("§") + QString::number(n), formel.Text(), fOhnePolsterblank(resultat.Text()),
            velka.kern.zeilen.ZeilenMasszahl[n][0], velka.kern.zeilen.ZeilenEinheit[n][0],
            fFarbwort(formel.BackColor()),
            liste.Visible() ? liste.Items().join(QLatin1Char('|')) : QString()};
        ausgabe(felder.join(QLatin1Char('\t')));
    }

    if (o.raster) {
        for (int i = 0; i <= 42; ++i) {
            const Kombifeld& c = *velka.Combo[i];
            if (c.ListCount() == 0) continue;
            ausgabe(QStringLiteral("Liste\t") + (i == 42 ? QStringLiteral("Suche") : fRastercode(i)) +
                    QStringLiteral("\t") + c.Items().join(QLatin1Char('|')));
        }
    }
    return 0;
}

}  // namespace velkor
