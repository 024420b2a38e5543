// Editing and confirming a formula line: colours, locks and the line evaluation's frame.
#include "testhilfe/fensterhilfe.h"

namespace velkor {
namespace {

class Formelzeile : public FensterTest {};

TEST_F(Formelzeile, TippenFärbtGelbUndLeertDasResultat) {
    Velka& v = Starte();
    Resultat(2).SetText(QStringLiteral("5 m"));
    Tippe(2, QStringLiteral("1+1"));
    EXPECT_EQ(Formel(2).BackColor(), FarbeGelb);
    EXPECT_EQ(Resultat(2).Text(), QString());
    EXPECT_TRUE(Resultat(2).Locked());
    EXPECT_FALSE(v.ÄnderungenSperren);
}

TEST_F(Formelzeile, GleichAmEndeGibtMenüfarbe) {
    Starte();
    const struct {
        const char* text;
        bool menü;
    } fälle[] = {{"§1, Titel =", true}, {"a = b =", false}, {"3 m", false}, {"=", true}};
    for (const auto& f : fälle) {
        Tippe(1, QString::fromUtf8(f.text));
        EXPECT_EQ(Formel(1).BackColor(), f.menü ? SystemfarbeMenü : FarbeGelb) << f.text;
    }
    // A box the user empties takes the menu colour too.
    Tippe(1, QString());
    EXPECT_EQ(Formel(1).BackColor(), SystemfarbeMenü);
}

TEST_F(Formelzeile, WeitereZeilenFärbenDasKontrollkästchen) {
    Velka& v = Starte();
    Tippe(12, QStringLiteral("7"));
    EXPECT_EQ(v.CheckboxWeiter.BackColor(), FarbeGrün);
    Tippe(12, QString());
    EXPECT_EQ(v.CheckboxWeiter.BackColor(), SystemfarbeFläche);
    // Lines above the further row leave it alone.
    Tippe(3, QStringLiteral("7"));
    EXPECT_EQ(v.CheckboxWeiter.BackColor(), SystemfarbeFläche);
}

TEST_F(Formelzeile, EnterOhneFehler) {
    Velka& v = Starte();
    Tippe(0, QStringLiteral("2+3"));
    Enter(0);
    EXPECT_EQ(Resultat(0).Text(), QStringLiteral("5 "));
    EXPECT_EQ(Formel(0).BackColor(), FarbeWeiss);
    EXPECT_FALSE(Resultat(0).Locked());
    EXPECT_EQ(v.kern.melder.FormelNummer, 0);
    // Once confirmed, the next edit shows as unconfirmed again.
    EXPECT_FALSE(v.ÄnderungenSperren);
    Resultat(0).SetText(QStringLiteral("5"));
    Tippe(0, QStringLiteral("2+4"));
    EXPECT_EQ(Formel(0).BackColor(), FarbeGelb);
    EXPECT_EQ(Resultat(0).Text(), QString());
}

TEST_F(Formelzeile, EnterMitFehlerFärbtRot) {
    Velka& v = Starte();
    Tippe(4, QStringLiteral("2+xyzq"));
    Enter(4);
    EXPECT_EQ(Formel(4).BackColor(), FarbeRot);
    EXPECT_TRUE(Resultat(4).Locked());
    EXPECT_GT(v.kern.melder.FehlerAnzahl, 0);   // left for the caller to read
    EXPECT_TRUE(v.kern.zeilen.ZeileFehlerhaft[4]);
    // The next Enter starts from no errors.
    Tippe(4, QStringLiteral("2+1"));
    Enter(4);
    EXPECT_EQ(Formel(4).BackColor(), FarbeWeiss);
    EXPECT_EQ(v.kern.melder.FehlerAnzahl, 0);
    EXPECT_FALSE(v.kern.zeilen.ZeileFehlerhaft[4]);
}

TEST_F(Formelzeile, EnterImLeerenFeld) {
    Starte();
    Enter(1);
    EXPECT_EQ(Formel(1).BackColor(), SystemfarbeMenü);
    EXPECT_TRUE(Resultat(1).Locked());
}

TEST_F(Formelzeile, AndereTastenTunNichts) {
    Velka& v = Starte();
    Tippe(0, QStringLiteral("1"));
    for (int taste : {TasteEscape, TasteTab, 65, TasteRunter})
        v.TextboxFormel[0]->LöseKeyDownAus(taste, 0);
    EXPECT_EQ(Resultat(0).Text(), QString());
    EXPECT_EQ(Formel(0).BackColor(), FarbeGelb);
}

TEST_F(Formelzeile, AuslassungVorKommaWirdZumZeichen) {
    Starte();
    Tippe(0, QStringLiteral("<summe(§1...,3)>"));
    Enter(0);
    EXPECT_TRUE(Formel(0).Text().contains(QStringLiteral("…,")));
    EXPECT_FALSE(Formel(0).Text().contains(QStringLiteral("...,")));
}

TEST_F(Formelzeile, ZurücksetzenLeertOriginalformelnAusserImKomplexlauf) {
    Velka& v = Starte();
    v.kern.auswertung.Originalformel[3] = QStringLiteral("§3, a = 1");
    v.kern.auswertung.BedingungMerker = QStringLiteral("@ 1 › 0");
    v.kern.zeilen.KompModus = true;
    qint16 index = -3;
    v.RechneFormel(index);
    EXPECT_EQ(v.kern.auswertung.Originalformel[3], QStringLiteral("§3, a = 1"));
    EXPECT_EQ(v.kern.auswertung.BedingungMerker, QString());
    v.kern.zeilen.KompModus = false;
    v.RechneFormel(index);
    EXPECT_EQ(v.kern.auswertung.Originalformel[3], QString());
    EXPECT_EQ(index, -3);
}

TEST_F(Formelzeile, ResultatboxTippenFärbtGelb) {
    Starte();
    Resultat(0).SetText(QStringLiteral("km"));
    EXPECT_EQ(Resultat(0).BackColor(), FarbeGelb);
}

// Enter in a result box shows the line's value in the unit typed there; a locked box
// (the line has nothing to show) keeps what it holds.
TEST_F(Formelzeile, ResultatboxEnterNurWennOffen) {
    Starte();
    Tippe(0, QStringLiteral("5000 m"));
    Enter(0);
    ASSERT_FALSE(Resultat(0).Locked());
    Resultat(0).SetText(QStringLiteral("km"));
    Resultat(0).LöseKeyDownAus(TasteEnter, 0);
    EXPECT_EQ(Resultat(0).Text(), QStringLiteral("5 km"));
    EXPECT_EQ(Resultat(0).BackColor(), FarbeWeiss);

    Resultat(0).SetText(QStringLiteral("km"));
    Resultat(0).SetLocked(true);
    Resultat(0).LöseKeyDownAus(TasteEnter, 0);
    EXPECT_EQ(Resultat(0).Text(), QStringLiteral("km"));
    EXPECT_EQ(Resultat(0).BackColor(), FarbeGelb);
}

// A line whose evaluation failed has no value of that evaluation: a reference to it,
// read by the evaluator, through a bracket or as a function's second argument, is an
// error that names the line, also where an older value is still stored.
TEST_F(Formelzeile, BezugAufRoteZeileIstFehler) {
    struct Fall { const char* vorher; const char* fehlerhaft; const char* bezug; };
    const Fall fälle[] = {
        {"", "1/0", "§0*2"},
        {"7", "1/0", "§0*2"},
        {"", "1/0", "(§0)*2"},
        {"", "1/0", "<mini(3\\§0)>"},
        {"(3m+!4m)", "(3m+!4m)/(0)", "(§0)*(2)"},
    };
    for (const auto& f : fälle) {
        Starte();
        if (*f.vorher) {
            Tippe(0, QString::fromUtf8(f.vorher));
            Enter(0);
        }
        Tippe(0, QString::fromUtf8(f.fehlerhaft));
        Enter(0);
        ASSERT_EQ(Formel(0).BackColor(), FarbeRot) << f.fehlerhaft;
        dienste.Meldungen.clear();
        Tippe(1, QString::fromUtf8(f.bezug));
        Enter(1);
        EXPECT_EQ(Formel(1).BackColor(), FarbeRot) << f.bezug;
        EXPECT_EQ(Resultat(1).Text(), QString()) << f.bezug;
        EXPECT_EQ(dienste.Meldungen.size(), 1) << f.bezug;
        const QString meldung = dienste.Meldungen.value(0);
        EXPECT_TRUE(meldung.startsWith(QStringLiteral("328"))) << f.bezug << ": " << meldung.toStdString();
        EXPECT_TRUE(meldung.contains(QString::fromUtf8("«§0»"))) << f.bezug << ": " << meldung.toStdString();
    }
}

// A message about a reference quotes the line being evaluated, not the formula of the
// red line read before it: through a bracket too, where the references are looked at
// before the line is read.
TEST_F(Formelzeile, BezugsmeldungZitiertDieBerechneteZeile) {
    struct Fall { const char* bezug; const char* kopf; };
    const Fall fälle[] = {
        {"§0*2", "328: Im Ausdruck «§0*», beim Symbol, «*»"},
        {"(§0)*2", "328: Im Ausdruck «(§0)*2», beim Symbol, «§0»"},
        {"3+(§0)", "328: Im Ausdruck «3+(§0)», beim Symbol, «§0»"},
        {"(§5)*2", "186: Im Ausdruck «(§5)*2», beim Symbol, «§5»"},
        {"(§0)*!!2", "185: Im Ausdruck «(§0)*!!2», beim Symbol, «!»"},
    };
    for (const auto& f : fälle) {
        Starte();
        Tippe(0, QString::fromUtf8("§0, a = <ln(0)>"));
        Enter(0);
        ASSERT_EQ(Formel(0).BackColor(), FarbeRot);
        dienste.Meldungen.clear();
        Tippe(1, QString::fromUtf8("§1, b = ") + QString::fromUtf8(f.bezug));
        Enter(1);
        EXPECT_EQ(Formel(1).BackColor(), FarbeRot) << f.bezug;
        ASSERT_EQ(dienste.Meldungen.size(), 1) << f.bezug;
        const QString meldung = dienste.Meldungen[0];
        EXPECT_TRUE(meldung.startsWith(QString::fromUtf8(f.kopf))) << f.bezug << ": " << meldung.toStdString();
        EXPECT_FALSE(meldung.contains(QStringLiteral("ln(0)"))) << f.bezug << ": " << meldung.toStdString();
    }
}

// An initial value that refers to a line is refused with the mark of the line that
// holds it, not of the line evaluated before: on Enter, and in the whole-sheet run, whose
// initial values are given before any line is evaluated.
TEST_F(Formelzeile, AnfangswertMeldungNenntSeineZeile) {
    Velka& v = Starte();
    Tippe(5, QString::fromUtf8("§5, f ~§0~ = 1"));
    Enter(5);   // the first 206 writes its wording into the messages file, without a mark
    ASSERT_EQ(Formel(5).BackColor(), FarbeRot);
    const QString erwartet = QString::fromUtf8("206: in der Formel §5:Variables Initium¸ «~§0~».");
    Tippe(7, QStringLiteral("§7, h = 2"));
    Enter(7);
    dienste.Meldungen.clear();
    Tippe(5, QString::fromUtf8("§5, f ~§0~ = 1"));
    Enter(5);
    EXPECT_EQ(dienste.Meldungen, QStringList{erwartet});
    Tippe(7, QStringLiteral("§7, h = 3"));
    Enter(7);
    dienste.Meldungen.clear();
    v.Taste_Click(0);
    EXPECT_EQ(dienste.Meldungen, QStringList{erwartet});
    EXPECT_EQ(Formel(5).BackColor(), FarbeRot);
}

// Once the line is computed without error, references read its value again, and the
// line itself may refer to its own value.
TEST_F(Formelzeile, KorrigierteZeileGiltWieder) {
    Starte();
    Tippe(0, QString::fromUtf8("§0, x ~1~ = §0 + 1/0"));
    Enter(0);
    ASSERT_EQ(Formel(0).BackColor(), FarbeRot);
    Tippe(0, QString::fromUtf8("§0, x ~1~ = §0 + 1"));
    Enter(0);
    EXPECT_EQ(Formel(0).BackColor(), FarbeWeiss);
    Tippe(1, QString::fromUtf8("§0*2"));
    Enter(1);
    EXPECT_EQ(Formel(1).BackColor(), FarbeWeiss);
    EXPECT_EQ(velka->kern.zeilen.ZeilenMasszahl[1][0], QStringLiteral("4"));
}

TEST_F(Formelzeile, ZeigeResultat) {
    Velka& v = Starte();
    v.kern.melder.FormelNummer = 6;
    // The box of FormelNummer is written, whatever index is passed.
    v.ZeigeResultat(0, QStringLiteral("2×3 m"));
    EXPECT_EQ(Resultat(6).Text(), QStringLiteral("2•3 m"));
    EXPECT_EQ(Resultat(0).Text(), QString());
    EXPECT_EQ(Resultat(6).FontSize(), 17);
    const QString zwanzig(20, QLatin1Char('1'));
    v.ZeigeResultat(6, zwanzig);
    EXPECT_EQ(Resultat(6).FontSize(), 17);
    v.ZeigeResultat(6, zwanzig + QLatin1Char('1'));
    EXPECT_EQ(Resultat(6).FontSize(), 13);
}

TEST_F(Formelzeile, ZeigeResultatKompakt) {
    Velka& v = Starte({Edition::Basis, Layout::Kompakt});
    v.kern.melder.FormelNummer = 0;
    v.ZeigeResultat(0, QString(21, QLatin1Char('9')));
    EXPECT_EQ(Resultat(0).FontSize(), 10);
    v.ZeigeResultat(0, QStringLiteral("1"));
    EXPECT_EQ(Resultat(0).FontSize(), 12);
}

}  // namespace
}  // namespace velkor
