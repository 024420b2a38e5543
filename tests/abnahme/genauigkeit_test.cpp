// Exact results typed into the sheet: line values and literals keep their precision,
// complex references keep both parts, failures turn the line red, displays say what
// the value is.
#include "abnahme/blatt.h"
#include "testhilfe/dateien.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using velkor::fDatei;

// Values are in base units: a referenced line in brackets keeps every digit, also for
// a picofarad or the elementary charge.
TEST(Genauigkeit, BezogeneZeilenBehaltenIhreStellen) {
    struct Fall { std::vector<const char*> zeilen; const char* masszahl; };
    const Fall fälle[] = {
        {{"§0, q = <q_el>", "(§0)*1e19"}, "1.602176634"},
        // As much as without brackets.
        {{"§0, C = 10 pF", "§1, R = 1 kE", "§2, f = 1/(2*<pi>*§0*§1)"}, "15915494.3091896"},
        {{"§0, C = 10 pF", "§1, R = 1 kE", "§2, f = 1/(2*<pi>*(§0)*(§1))"}, "15915494.3091896"},
        {{"1.23456789e-7 m", "(§0)"}, "1.23456789E-07"},
        {{"(1 pF+!2 pF)", "(§0)"}, "1E-12"},
    };
    for (const auto& f : fälle) {
        QStringList zeilen;
        for (const char* z : f.zeilen) zeilen << u(z);
        const Blattlauf lauf = fBlatt(zeilen);
        const int letzte = static_cast<int>(zeilen.size()) - 1;
        EXPECT_TRUE(lauf.meldungen.isEmpty()) << f.zeilen.back() << ": " << lauf.meldungen.value(0).toStdString();
        EXPECT_EQ(lauf.zeilen.value(letzte).masszahl, u(f.masszahl)) << f.zeilen.back();
        EXPECT_EQ(lauf.zeilen.value(letzte).farbe, "weiss") << f.zeilen.back();
    }
}

// Complex lines: literals keep full precision, a reference keeps both parts whatever
// sign or bracket stands around it, and the angle is exact near a right angle.
TEST(Genauigkeit, KomplexeWerte) {
    struct Fall { std::vector<const char*> zeilen; const char* stellen; const char* teil; };
    const Fall fälle[] = {
        {{"<5pF\\_30°>"}, "", "| w = 30 °|"},
        {{"<5pF\\_30°>"}, "", " r = 5 pF |"},
        {{"<0.4pF\\_0°>"}, "", "| x = 400 fF |"},
        {{"(3m+!4m)", "(-§0)"}, "", "| x = -3 m | y = -4 m "},
        {{"(3m+!4m)", "(2m-§0)"}, "", "| x = -1 m | y = -4 m "},
        {{"(3m+!4m)", "(§0-2m)"}, "", "| x = 1 m | y = 4 m "},
        {{"(3m+!4m)", "(2m)-(§0)"}, "", "| x = -1 m | y = -4 m "},
        {{"(3m+!4m)", "(§0)-(2m)"}, "", "| x = 1 m | y = 4 m "},
        {{"(3m+!4m)", "(!§0)"}, "", "| x = -4 m | y = 3 m "},
        {{"(3m+!4m)", "(§0+§0)"}, "", "| x = 6 m | y = 8 m "},
        {{"(3m+!4m)", "(2m+!§0)"}, "", "| x = -2 m | y = 3 m "},
        {{"(1m+!1e5m)"}, "8", "| x = 1 m |"},
    };
    for (const auto& f : fälle) {
        QStringList zeilen;
        for (const char* z : f.zeilen) zeilen << u(z);
        QStringList optionen;
        if (*f.stellen) optionen << "--stellen" << f.stellen;
        const Blattlauf lauf = fBlatt(zeilen, optionen);
        const int letzte = static_cast<int>(zeilen.size()) - 1;
        EXPECT_TRUE(lauf.meldungen.isEmpty()) << f.zeilen.back() << ": " << lauf.meldungen.value(0).toStdString();
        EXPECT_TRUE(lauf.zeilen.value(letzte).komponenten.contains(u(f.teil)))
            << f.zeilen.back() << ": " << lauf.zeilen.value(letzte).komponenten.toStdString();
        EXPECT_EQ(lauf.zeilen.value(letzte).farbe, "weiss") << f.zeilen.back();
    }
}

// The results log writes complex components with their significant digits.
TEST(Genauigkeit, ProtokollKomplexerKomponenten) {
    QTemporaryDir ordner;
    const Blattlauf lauf =
        fBlatt({u("§0, C = (1 pF+!2 pF)")}, {"--ordner", ordner.path(), "--notiz", "Kapazität", "--berechnen"});
    ASSERT_EQ(lauf.exitcode, 0);
    const QByteArray log = fDatei(ordner.filePath(QStringLiteral("VELKOR_Resultate.csv")));
    const QList<QByteArray> zeilen = log.split('\n');
    ASSERT_GE(zeilen.size(), 2) << log.constData();
    // "¦" is 0xA6 in Windows-1252.
    EXPECT_TRUE(zeilen[1].contains(QByteArray(";1E-12\xA6" "2E-12\xA6" "2.23606797749979E-12\xA6" "1.107148718;")))
        << zeilen[1].constData();
}

// A value beyond the number range in a function call and an error inside a literal
// part are failures: red line with the message, and a whole-sheet run stops there.
TEST(Genauigkeit, FehlerSindFehler) {
    struct Fall { const char* formel; const char* meldung; };
    const QString hex = QStringLiteral("<hexzudez(1") + QString(256, u'0') + QStringLiteral(")>");
    const Fall fälle[] = {
        {"<rund(1e308*10\\0)>*2 m", "326: Im Ausdruck"},
        {"<~(-1e308*10\\1)>", "326: Im Ausdruck"},
        {"<(1+!1)¦2>", "199"},
        {"<<1¦2>\\_3>", "199"},
        {"<(1+!1)\\_0>", "199"},
    };
    auto prüfe = [](const QString& formel, const QString& meldung) {
        QTemporaryDir ordner;
        const Blattlauf lauf =
            fBlatt({formel, u("5 m")}, {"--ordner", ordner.path(), "--notiz", "Lauf Versuch", "--berechnen"});
        EXPECT_TRUE(!lauf.meldungen.isEmpty() && lauf.meldungen.first().startsWith(meldung))
            << formel.toStdString() << ": " << lauf.meldungen.join(u(" / ")).toStdString();
        EXPECT_EQ(lauf.zeilen.value(0).farbe, "rot") << formel.toStdString();
        // The run stopped at the faulty line: nothing is logged.
        EXPECT_EQ(fDatei(ordner.filePath(QStringLiteral("VELKOR_Resultate.csv"))).count('\n'), 1)
            << formel.toStdString();
    };
    for (const auto& f : fälle) prüfe(u(f.formel), u(f.meldung));
    prüfe(hex, u("326: Im Ausdruck"));
    // The same sheet without the fault is logged.
    QTemporaryDir ordner;
    fBlatt({u("<rund(1e30\\0)>*2 m"), u("5 m")}, {"--ordner", ordner.path(), "--notiz", "Lauf Versuch", "--berechnen"});
    EXPECT_EQ(fDatei(ordner.filePath(QStringLiteral("VELKOR_Resultate.csv"))).count('\n'), 2);
}

// The hyperbolic functions give every finite value; only a true overflow is refused.
TEST(Genauigkeit, HyperbelfunktionenBisZumÜberlauf) {
    struct Fall { const char* formel; const char* masszahl; };
    const Fall fälle[] = {
        {"<sinh(-705)>", "-7.52626916531597E+305"},
        {"<cosh(-705)>", "7.52626916531597E+305"},
        {"<tanh(-750)>", "-1"},
        {"<coth(-750)>", "-1"},
        {"<coth(800)>", "1"},
    };
    for (const auto& f : fälle) {
        const Blattlauf lauf = fBlatt({u(f.formel)});
        EXPECT_TRUE(lauf.meldungen.isEmpty()) << f.formel << ": " << lauf.meldungen.value(0).toStdString();
        EXPECT_EQ(lauf.zeilen.value(0).masszahl, u(f.masszahl)) << f.formel;
        EXPECT_EQ(lauf.zeilen.value(0).farbe, "weiss") << f.formel;
    }
    const Blattlauf über = fBlatt({u("<sinh(-711)>")});
    EXPECT_EQ(über.zeilen.value(0).farbe, "rot");
    EXPECT_TRUE(über.meldungen.value(0).startsWith(u("158"))) << über.meldungen.value(0).toStdString();
}

// A desired unit fits only when its exponents balance exactly; the prefix goes on the
// unit it belongs to and on no other that contains the same letters.
TEST(Genauigkeit, AnzeigeSagtWasDerWertIst) {
    // A misfit shows as every misfit does (4 m in s shows "0 s", on a red box).
    struct Fall { const char* formel; const char* einheit; const char* resultat; };
    const Fall unpassend[] = {
        {"4 m", "0=s", "0 s"},
        {"4 m", "0=m^0.5", "0 m^0.5"},
        {"(4 m)^2.5", "0=m^2", "0 m^2"},
    };
    for (const auto& f : unpassend) {
        const Blattlauf lauf = fBlatt({u(f.formel)}, {"--einheit", u(f.einheit)});
        EXPECT_EQ(lauf.zeilen.value(0).resultat, u(f.resultat)) << f.formel;
    }
    const Blattlauf passend = fBlatt({u("(4 m)^2.5")}, {"--einheit", u("0=m^2.5")});
    EXPECT_EQ(passend.zeilen.value(0).resultat, u("32 m^2.5"));

    struct Anzeige { const char* formel; const char* resultat; };
    const Anzeige anzeigen[] = {
        {"1000 m×1 mol^2", "1 km•mol^2"},
        {"0.001 m×1 mol", "1 mm•mol"},
        {"1000 mol×1 m", "1 km•mol"},
        {"1e6 m×1 mol^2", "1 Mm•mol^2"},
    };
    for (const auto& f : anzeigen) {
        const Blattlauf lauf = fBlatt({u(f.formel)});
        EXPECT_EQ(lauf.zeilen.value(0).resultat, u(f.resultat)) << f.formel;
    }
}

// A coulomb is an ampere second: the unit texts agree, so a condition holds.
TEST(Genauigkeit, KanonischeEinheitentexte) {
    const Blattlauf lauf = fBlatt({u("§0, = 1 @ 1 C .EQ. 1 A×1 s"), u("1 C"), u("1 A×1 s")});
    EXPECT_TRUE(lauf.meldungen.isEmpty()) << lauf.meldungen.value(0).toStdString();
    EXPECT_EQ(lauf.zeilen.value(0).masszahl, u("1"));
    EXPECT_EQ(lauf.zeilen.value(0).farbe, "weiss");
    EXPECT_EQ(lauf.zeilen.value(1).einheit, lauf.zeilen.value(2).einheit);
    EXPECT_EQ(lauf.zeilen.value(1).einheit, u("s*A"));
}

}  // namespace
