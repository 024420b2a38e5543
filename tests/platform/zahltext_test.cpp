#include "platform/zahltext.h"

#include <gtest/gtest.h>
#include <clocale>
#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>
#include <string>
#include <string_view>

using namespace velkor;

TEST(Zahltext, FuehrendeZahlLesen) {
    struct Fall { const char* text; double wert; };
    const Fall fälle[] = {
        {"", 0}, {"abc", 0}, {"12abc", 12}, {" 1 000 ", 1000}, {"-3.5e2x", -350},
        {".5", 0.5}, {"1.2.3", 1.2}, {"5e", 5}, {"5eV", 5}, {"2E-3", 0.002}, {"+7", 7},
        {"140 Text", 140}, {"-", 0}, {".", 0}, {"1e-400", 0},
    };
    for (const auto& f : fälle) EXPECT_DOUBLE_EQ(fZahl(QString::fromUtf8(f.text)), f.wert) << f.text;
    EXPECT_TRUE(std::isinf(fZahl("1e400")));
    // A text longer than the usual numbers is read whole.
    EXPECT_DOUBLE_EQ(fZahl(QString(80, u'0') + QStringLiteral("1.5e1")), 15);
}

TEST(Zahltext, StrikteUmwandlung) {
    EXPECT_EQ(fStrikteZahl(" 12.5 "), 12.5);
    EXPECT_EQ(fStrikteZahl("-1e3"), -1000);
    for (const char* schlecht : {"", "12a", "1.2.3", "e5", "1e", "1,5", "1e400"})
        EXPECT_FALSE(fStrikteZahl(schlecht).has_value()) << schlecht;
}

TEST(Zahltext, AllgemeinerZahltext) {
    struct Fall { double wert; const char* text; };
    const Fall fälle[] = {
        {0, "0"}, {-0.0, "0"}, {1, "1"}, {-2.5, "-2.5"}, {0.0001, "0.0001"}, {0.00001, "1E-05"},
        {1.0 / 3.0 * 3.0 - 1e-16, "1"}, {1e15, "1E+15"}, {123456789012345.0, "123456789012345"},
        {6.67428e-11, "6.67428E-11"}, {1e100, "1E+100"}, {0.1 + 0.2, "0.3"}, {-1.5e-7, "-1.5E-07"},
        {3000, "3000"}, {0.833333333333333333, "0.833333333333333"}, {3.14159265358979323, "3.14159265358979"},
        // Values whose shortest text has more digits than shown, a carry into the next power,
        // whole numbers with zeros at the end, three exponent digits, and subnormal values
        // (fewer digits held than their shortest text shows).
        {0.1 * 3, "0.3"}, {999999999999999.9, "1E+15"}, {99999999999999.99, "100000000000000"},
        {-1200000, "-1200000"}, {1e300, "1E+300"}, {2.5e-300, "2.5E-300"},
        {7.3781856196233903e-310, "7.37818561962339E-310"}, {-2.2914913609504158e-311, "-2.29149136095042E-311"},
        // Near the largest double, rounding up to "1.79769313486232E+308" would read as no
        // number: the last digit is cut there, and only there.
        {1.7976931348623157e308, "1.79769313486231E+308"}, {-1.7976931348623157e308, "-1.79769313486231E+308"},
        {1.7976931348623155e308, "1.79769313486231E+308"}, {1.7976931348623151e308, "1.79769313486231E+308"},
        {1.797693134862315e308, "1.79769313486231E+308"}, {1.79769313486231e308, "1.79769313486231E+308"},
        {1.7976931348623145e308, "1.79769313486231E+308"}, {1.7976931348623e308, "1.7976931348623E+308"},
        {1.7975e308, "1.7975E+308"}, {-1.7975e308, "-1.7975E+308"},
        {9.9999999999999999e307, "1E+308"}, {1.2345678901234567e308, "1.23456789012346E+308"},
    };
    for (const auto& f : fälle) {
        EXPECT_EQ(fZahlText(f.wert), QString::fromUtf8(f.text)) << f.text;
        // The text typed again is a number, and it is the one the value's text reads as.
        EXPECT_TRUE(std::isfinite(fZahl(QString::fromUtf8(f.text)))) << f.text;
        EXPECT_EQ(fZahlTextWert(f.wert), fZahl(QString::fromUtf8(f.text))) << f.text;
    }
    EXPECT_EQ(fZahlText(INFINITY), "");
}

// The value of a computed number is the one its text reads as, found without the text;
// the text of that value is the text again, so a value may be kept instead of its text.
TEST(Zahltext, WertDesZahltexts) {
    std::vector<double> werte = {0, -0.0, 1, -2.5, 0.1 + 0.2, 1.0 / 3, 2.0 / 3 * 1e-7, 999999999999999.9,
                                 99999999999999.99, 1e15, 1.7976931348623157e308, -1.7976931348623157e308,
                                 4.9e-324, 7.3781856196233903e-310, 2.2250738585072014e-308, 123456789.123456789,
                                 0.000123456789012345678, 1e-5, 299792458 * 1.0000000000000002};
    std::mt19937_64 zufall(1234);
    for (int i = 0; i < 200000; ++i) {
        double w;
        const std::uint64_t bits = zufall();
        std::memcpy(&w, &bits, sizeof w);
        if (std::isfinite(w)) werte.push_back(w);
        // Products and quotients of short decimals, as the evaluator makes them.
        werte.push_back(static_cast<double>(zufall() % 100000) / 1000 * (static_cast<double>(zufall() % 1000) / 7));
        // Any value of the usual magnitudes, and values close to a half of the 15th digit.
        werte.push_back(std::exp(std::uniform_real_distribution<double>(-40, 90)(zufall)));
        const double fünfzehn = static_cast<double>(100000000000000ULL + zufall() % 900000000000000ULL);
        werte.push_back((fünfzehn + 0.5) * std::pow(10.0, static_cast<int>(zufall() % 40) - 25));
    }
    // The text's digits and exponent are those of the value rounded to 15 digits; where
    // that rounding reads as infinite, of the value cut to 15 digits.
    const auto gerundet = [](double w, std::string& ziffern, int& exponent) {
        char puffer[64];
        auto ende = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(w), std::chars_format::scientific, 14).ptr;
        double probe = 0;
        if (std::from_chars(puffer, ende, probe).ec == std::errc::result_out_of_range) {
            ende = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(w), std::chars_format::scientific, 20).ptr;
            const std::string lang(puffer, ende);
            const std::string t = lang.substr(0, 16) + lang.substr(lang.find('e'));
            std::memcpy(puffer, t.data(), t.size());
            ende = puffer + t.size();
        }
        const std::string t(puffer, ende);
        ziffern = t.substr(0, 1) + t.substr(2, t.find('e') - 2);
        while (ziffern.size() > 1 && ziffern.back() == '0') ziffern.pop_back();
        exponent = std::stoi(t.substr(t.find('e') + 1));
    };
    for (double w : werte) {
        const QString text = fZahlText(w);
        ASSERT_EQ(fZahlZeichen(w).qtext(), text) << w;
        const double gelesen = fZahl(text);
        const double wert = fZahlTextWert(w);
        ASSERT_EQ(std::memcmp(&wert, &gelesen, sizeof wert), 0) << text.toStdString() << " " << w;
        if (std::isfinite(wert)) {
            ASSERT_EQ(fZahlText(wert), text) << w;
        }
        if (w == 0) continue;
        std::string ziffern;
        int exponent = 0;
        gerundet(w, ziffern, exponent);
        std::string t = text.toStdString();
        if (t[0] == '-') t.erase(0, 1);
        const auto e = t.find('E');
        int textExponent = e == std::string::npos ? 0 : std::stoi(t.substr(e + 1));
        std::string textZiffern = t.substr(0, e);
        const auto punkt = textZiffern.find('.');
        // The exponent of the first significant digit, in fixed and exponent form.
        if (e == std::string::npos) textExponent = static_cast<int>(punkt == std::string::npos ? textZiffern.size() : punkt) - 1;
        if (punkt != std::string::npos) textZiffern.erase(punkt, 1);
        const auto erste = textZiffern.find_first_not_of('0');
        textExponent -= static_cast<int>(erste);
        textZiffern.erase(0, erste);
        while (textZiffern.size() > 1 && textZiffern.back() == '0') textZiffern.pop_back();
        ASSERT_EQ(textZiffern, ziffern) << t << " " << w;
        ASSERT_EQ(textExponent, exponent) << t << " " << w;
    }
    EXPECT_EQ(fZahlTextWert(INFINITY), 0);
}

// Plain number texts are read directly, to the same double as the general reading;
// every other text is left to that reading.
TEST(Zahltext, EinfacheZahlWieDieAllgemeineLesung) {
    for (const char* anders : {"", "-", ".", "5e", "1.2.3", " 1", "1 ", "1e5x", "1234567890123456", "1e23", "1e-30",
                               "1e12345", "abc", "1,5"})
        EXPECT_FALSE(fEinfacheZahl(QString::fromUtf8(anders)).has_value()) << anders;
    struct Fall { const char* text; int verschiebung; double wert; };
    for (const Fall& f : {Fall{"0.0254", 0, 0.0254}, Fall{"-3.5e2", 0, -350}, Fall{"+.5", 0, 0.5}, Fall{"007", 0, 7},
                          Fall{"1.5E-05", 0, 1.5e-5}, Fall{"123456789012345", 0, 123456789012345.0},
                          Fall{"0.1", 1, 1}, Fall{"2.5e3", -3, 2.5}})
        EXPECT_EQ(fEinfacheZahl(QString::fromUtf8(f.text), f.verschiebung), f.wert) << f.text;
    EXPECT_TRUE(std::signbit(*fEinfacheZahl(QStringLiteral("-0.0"))));

    std::mt19937_64 zufall(99);
    for (int i = 0; i < 100000; ++i) {
        std::string text = std::to_string(zufall() % 1000000000000000ULL);
        text.insert(zufall() % (text.size() + 1), ".");
        if (zufall() % 2) text += "e" + std::to_string(static_cast<int>(zufall() % 30) - 15);
        if (zufall() % 2) text.insert(0, "-");
        double erwartet = 0;
        const bool negativ = text[0] == '-';
        std::from_chars(text.data() + negativ, text.data() + text.size(), erwartet);
        if (negativ) erwartet = -erwartet;
        const auto wert = fEinfacheZahl(QString::fromStdString(text));
        if (wert) {
            ASSERT_EQ(*wert, erwartet) << text;
            // At most 15 digits come back from the general number text: its value is the value.
            if (*wert != 0) {
                ASSERT_EQ(fZahlTextWert(*wert), *wert) << text;
            }
            ASSERT_EQ(fEinfacheZahl(std::string_view(text)), wert) << text;
        }
        ASSERT_EQ(fZahl(QString::fromStdString(text)), erwartet) << text;
    }
}

TEST(Zahltext, PunktUnabhaengigVomGebietsschema) {
    // The desktop's locale (set by the application object) must not change number texts,
    // also where its decimal separator is more than one byte long.
    const std::string vorher = std::setlocale(LC_NUMERIC, nullptr);
    int geprüft = 0;
    for (const char* ort : {"fa_IR.UTF-8", "ps_AF.UTF-8", "de_DE.UTF-8"}) {
        if (!std::setlocale(LC_NUMERIC, ort)) continue;
        ++geprüft;
        EXPECT_EQ(fZahlText(-1234.5), "-1234.5") << ort;
        EXPECT_EQ(fZahlText(2.5e-7), "2.5E-07") << ort;
        EXPECT_EQ(fEinzelText(0.125), "0.125") << ort;
        EXPECT_EQ(fZahl("3.25"), 3.25) << ort;
    }
    std::setlocale(LC_NUMERIC, vorher.c_str());
    // scripts/install-deps generates de_DE.UTF-8 and fa_IR.UTF-8; without them this test
    // would check nothing.
    EXPECT_GT(geprüft, 0) << "no locale with another decimal separator installed (scripts/install-deps)";
}

TEST(Zahltext, Einzelgenauigkeit) {
    // The text and its ASCII characters alike; a value beyond the single range has none.
    const struct {
        double wert;
        const char* text;
    } fälle[] = {
        {1.0 / 3.0, "0.3333333"}, {12345678, "1.234568E+07"}, {2, "2"},   {0.1, "0.1"},
        {9999999.6, "1E+07"},     {-0.5, "-0.5"},             {0, "0"},   {1e40, ""},
        {std::nan(""), ""},
    };
    for (const auto& f : fälle) {
        EXPECT_EQ(fEinzelText(f.wert), QLatin1String(f.text)) << f.wert;
        EXPECT_EQ(fEinzelZeichen(f.wert).text(), f.text) << f.wert;
    }
}

TEST(Zahltext, RundungZurGeradenZahl) {
    EXPECT_EQ(fRundeGerade(2.5), 2);
    EXPECT_EQ(fRundeGerade(3.5), 4);
    EXPECT_EQ(fRundeGerade(-2.5), -2);
    EXPECT_DOUBLE_EQ(fRundeGerade(1.25, 1), 1.2);
}

TEST(Zahltext, GrossKleinWieWindows1252) {
    EXPECT_EQ(fGross(QString::fromUtf8("äöüßµéÿšœž")), QString::fromUtf8("ÄÖÜßµÉŸŠŒŽ"));
    EXPECT_EQ(fKlein(QString::fromUtf8("ÄÖÜABC×Ÿ")), QString::fromUtf8("äöüabc×ÿ"));
    EXPECT_EQ(fGross(QString::fromUtf8("÷")), QString::fromUtf8("÷"));
}

// The search without a lower-case copy finds what the search in the lower-case copies finds.
TEST(Zahltext, EnthältOhneGrossKleinWieInKleinbuchstaben) {
    const char* const texte[] = {"Garten Modell./2026", "GÄRTEN ŸPSILON", "ŠKODA œuvre", "Maß µ", "ab", "", "aAaAab"};
    const char* const teile[] = {"garten", "GARTEN", "gärten", "ÿpsilon", "škoda Œuvre", "MASS", "maß", "µ",
                                 "Modell./2026", "b", "aab", "", "xyz", "Garten Modell./2026 und mehr"};
    for (const char* t : texte)
        for (const char* teil : teile) {
            const QString text = QString::fromUtf8(t), such = QString::fromUtf8(teil);
            EXPECT_EQ(fEnthältOhneGrossKlein(text, such), fKlein(text).contains(fKlein(such))) << t << " / " << teil;
        }
}

// The search for a short mark answers as QString::indexOf does, from every start.
TEST(Zahltext, StelleVonWieIndexOf) {
    const QString zeichen = QString::fromUtf8("..,?=#…*10^ab");
    std::mt19937 z(27);
    for (int fall = 0; fall < 20000; ++fall) {
        QString text, teil;
        for (int i = static_cast<int>(z() % 14); i > 0; --i) text += zeichen[static_cast<qsizetype>(z() % zeichen.size())];
        for (int i = static_cast<int>(z() % 5); i > 0; --i) teil += zeichen[static_cast<qsizetype>(z() % zeichen.size())];
        const qsizetype von = static_cast<qsizetype>(z() % 16) - 1;
        ASSERT_EQ(fStelleVon(text, teil, von), text.indexOf(teil, qMax<qsizetype>(von, 0)))
            << text.toStdString() << " / " << teil.toStdString() << " ab " << von;
        ASSERT_EQ(fEnthältTeil(text, teil), text.contains(teil)) << text.toStdString() << " / " << teil.toStdString();
    }
}

TEST(Zahltext, OhneBlanksWieEntfernen) {
    const QString zeichen = QString::fromUtf8("  ab§");
    std::mt19937 z(27);
    for (int fall = 0; fall < 5000; ++fall) {
        QString text;
        for (int i = static_cast<int>(z() % 12); i > 0; --i) text += zeichen[static_cast<qsizetype>(z() % zeichen.size())];
        QString erwartet = text;
        erwartet.remove(QLatin1Char(' '));
        ASSERT_EQ(fOhneAlleBlanks(text), erwartet) << text.toStdString();
    }
}

TEST(Zahltext, BlanksAmRand) {
    EXPECT_EQ(fOhneRandBlanks("  a b  "), "a b");
    EXPECT_EQ(fOhneRandBlanks("\ta\t"), "\ta\t");
}
