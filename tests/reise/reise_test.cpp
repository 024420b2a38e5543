// A journey over several days across New Year: two model titles calculated in one
// folder by the sheet runner with the clock set per run, time booked, a model saved
// and loaded again; then Bilanzo's extract of each title, compared field by field
// with what the runs showed.
#include "abnahme/blatt.h"
#include "companions/bilanzo/bilanzo.h"
#include "platform/textdatei.h"
#include "testhilfe/skriptdienste.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace velkor {
namespace {

// One run of the runner: when it calculated and what every line showed.
struct Reisetag {
    QString titel;
    QString rechenzeit;   // the clock at the calculation, as the log writes it
    Blattlauf lauf;
};

class Reise : public ::testing::Test {
protected:
    // Runs the runner in the journey's folder at the given time; zeit is the clock at the
    // calculation, after any time moved on by the steps (sekunden).
    void Tag(const QString& titel, const QString& uhr, int sekunden, const QStringList& zeilen,
             const QStringList& schritte) {
        const QStringList optionen =
            QStringList{"--ordner", ordner.path(), "--uhr", uhr} + schritte + QStringList{"--berechnen"};
        Reisetag tag{titel,
                     QDateTime::fromString(uhr, QStringLiteral("dd.MM.yyyy hh:mm:ss"))
                         .addSecs(sekunden)
                         .toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")),
                     fBlatt(zeilen, optionen)};
        ASSERT_EQ(tag.lauf.exitcode, 0) << uhr.toStdString();
        for (const auto& [n, z] : tag.lauf.zeilen.asKeyValueRange())
            EXPECT_NE(z.farbe, QStringLiteral("rot")) << uhr.toStdString() << " §" << n << " " << z.formel.toStdString();
        tage.push_back(tag);
    }

    // Bilanzo over the journey's folder: the title chosen, its extract written.
    QStringList Auszug(const QString& titel) {
        SkriptDienste dienste;
        Bilanzo b(dienste, ordner.path());
        b.FindeProgramm = [](const QString&) { return QString(); };
        b.Form_Load();
        const int index = static_cast<int>(b.TC.Items().indexOf(titel));
        EXPECT_GE(index, 0) << titel.toStdString() << " in " << b.TC.Items().join('|').toStdString();
        b.TC.SetListIndex(index);
        b.Anzeigen_Click();
        return LiesTextdatei(fPfad(ordner.path(), QStringLiteral("Auszüge/") + fAuszugsDateiname(titel)))
            .value_or(QStringList{});
    }

    // The extract of a title against its runs: the formula texts of its first run, one
    // column per line that any run computed, one row per run with each value under its
    // own header, with every digit the sheet stored.
    void VergleicheAuszug(const QString& titel) {
        std::vector<const Reisetag*> läufe;
        for (const Reisetag& t : tage)
            if (t.titel == titel) läufe.push_back(&t);
        ASSERT_FALSE(läufe.empty());

        // The lines computed in any run (white, with a value); a line skipped by its
        // condition or left empty has no value in that row.
        std::set<int> spalten;
        std::vector<std::map<int, QString>> werte;
        for (const Reisetag* t : läufe) {
            std::map<int, QString> w;
            for (const auto& [n, z] : t->lauf.zeilen.asKeyValueRange())
                if (z.farbe == QStringLiteral("weiss") && !z.masszahl.isEmpty()) {
                    w[n] = z.masszahl;
                    spalten.insert(n);
                }
            werte.push_back(w);
        }

        const QStringList auszug = Auszug(titel);
        SCOPED_TRACE(auszug.join('\n').toStdString());
        ASSERT_FALSE(auszug.isEmpty());
        EXPECT_EQ(auszug[0], titel);
        const int leer = static_cast<int>(auszug.indexOf(QString()));
        ASSERT_GT(leer, 0);
        // Each line's formula as its first run with a formula there showed it. The log
        // takes it before the run's closing pass, which shows a product of line values
        // as "•" where the log has "×": both are the display of "*".
        std::map<int, QString> ersteFormeln;
        for (const Reisetag* t : läufe)
            for (const auto& [n, z] : t->lauf.zeilen.asKeyValueRange())
                if (!z.formel.isEmpty()) ersteFormeln.try_emplace(n, QString(z.formel).replace(u("•"), u("×")));
        QStringList formeln;
        for (const auto& [n, f] : ersteFormeln) formeln << f;
        EXPECT_EQ(auszug.mid(1, leer - 1), formeln) << formeln.join('\n').toStdString();

        ASSERT_EQ(auszug.size(), leer + 3 + static_cast<int>(läufe.size()));
        QString kopf = QStringLiteral("Rechenzeit;");
        for (int n : spalten) kopf += QStringLiteral("§%1.x;").arg(n);
        EXPECT_EQ(auszug[leer + 1], kopf);
        for (std::size_t r = 0; r < läufe.size(); ++r) {
            const QStringList felder = auszug[leer + 3 + static_cast<int>(r)].split(QLatin1Char(';'));
            SCOPED_TRACE(läufe[r]->rechenzeit.toStdString());
            ASSERT_EQ(felder.size(), static_cast<qsizetype>(spalten.size()) + 2);
            EXPECT_EQ(felder[0], läufe[r]->rechenzeit);
            int i = 1;
            for (int n : spalten) {
                const auto wert = werte[r].find(n);
                const QString erwartet = wert == werte[r].end() ? QString() : wert->second;
                EXPECT_EQ(felder[i], erwartet) << "§" << n << ": " << felder[i].toStdString() << " statt "
                                               << erwartet.toStdString();
                ++i;
            }
        }
    }

    QTemporaryDir ordner;
    std::vector<Reisetag> tage;
};

TEST_F(Reise, ZweiTitelÜberNeujahrBisInsAuszugsblatt) {
    const QString heizung = u("Heizöl im Gartenhaus");
    const QString strom = u("Werkstatt Stromzähler");
    const QStringList heizblatt{u("§0, Stand = 1200 l"), u("§1, Dichte = 0.845 kg/l"), u("§2, Masse = §0*§1"),
                                u("§3, Dauer = §b-§a"),  u("§4, Anteil = 1/3"),        u("§5, Fluss = §2/§3")};
    // Line 3 of the first meter sheet stays empty; in the later ones it is skipped by
    // its condition until the consumption exceeds 100.
    const auto zählerblatt = [](const char* alt, const char* neu) {
        return QStringList{u("§0, Zähler alt = ") + u(alt), u("§1, Zähler neu = ") + u(neu),
                           u("§2, Verbrauch = §1-§0"), u("§3, Zuschlag = 12 @¨ §2 › 100"),
                           u("§4, Tarif = 0.2875"),    u("§5, Kosten = §2*§4")};
    };
    QStringList ersterZähler = zählerblatt("5321.4", "5398.7");
    ersterZähler[3].clear();

    // 29.12.: the heating sheet, its title typed last, 45 minutes booked for project 1
    // (§a and §b are the start and end of the span), saved as a model.
    Tag(heizung, u("29.12.2026 08:00:00"), 2700, heizblatt,
        {"--start", "--weiter", "2700", "--stop", "--buchen", "1", "--titel", heizung, "--bewahren"});
    // 30.12.: the meter sheet.
    Tag(strom, u("30.12.2026 17:15:00"), 0, ersterZähler, {"--titel", strom});
    // 31.12., late: the heating model loaded; its span comes from its own date lines.
    Tag(heizung, u("31.12.2026 23:10:00"), 0, {}, {"--laden", heizung, "--titel", heizung});
    ASSERT_EQ(tage.back().lauf.zeilen.value(3).masszahl, u("2700"));
    // 1.1., after midnight: the meter sheet again.
    Tag(strom, u("01.01.2027 00:20:00"), 0, zählerblatt("5398.7", "5402.15"), {"--titel", strom});
    // 2.1.: the heating model loaded again and one hour booked; the year's total holds
    // this year's booking only.
    Tag(heizung, u("02.01.2027 09:00:00"), 3600, {},
        {"--laden", heizung, "--start", "--weiter", "3600", "--stop", "--buchen", "1", "--summe", "9", "--summe", "11",
         "--titel", heizung});
    EXPECT_EQ(tage.back().lauf.summen, (QStringList{u("Dieses Jahr, Total (Projekt P1) = 1 h"),
                                                    u("Gesamtzeit, Total (Projekt P1) = 1.75 h")}));
    // 4.1.: a consumption above 100 gives line 3 its first value.
    Tag(strom, u("04.01.2027 07:45:00"), 0, zählerblatt("5402.15", "5519.9"), {"--titel", strom});
    ASSERT_EQ(tage.back().lauf.zeilen.value(3).masszahl, u("12"));

    VergleicheAuszug(heizung);
    VergleicheAuszug(strom);
}

}  // namespace
}  // namespace velkor
