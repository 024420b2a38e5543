// The engine on its own: conditions, substitute groups and complex chains evaluated with
// no window code linked. The stand-in evaluates a part formula as the engine's line
// evaluation does, from the text it is given.
#include "engine/auswerter.h"
#include "engine/bedingungen.h"
#include "engine/ersatzformel.h"
#include "engine/komplexlexer.h"
#include "engine/normierung.h"
#include "formelkern.h"
#include "testhilfe/text.h"

namespace velkor::formeltest {
namespace {

class Teilformelrechner : public Testfenster {
public:
    explicit Teilformelrechner(Rechenkern& kern) : k(kern) {}
    void RechneTeilformel(qint16 n, const QString& formel) override {
        k.melder.FormelNummer = n;
        NormiereFormeltext(k, formel);
        AusdruckAuswerten(k);
    }
    Rechenkern& k;
};

class OhneFenster : public Formelkern {
protected:
    Teilformelrechner rechner{k};
    void SetUp() override {
        Formelkern::SetUp();
        k.fenster = &rechner;
        k.zeilen.ZeilenMasszahl[0][0] = u("5");
        k.zeilen.ZeilenEinheit[0][0] = u("m");
    }
};

TEST_F(OhneFenster, Bedingungen) {
    struct Fall { const char* bedingung; bool wahr; };
    const Fall fälle[] = {
        {"@ 1 › 0", true}, {"@ 0 › 1", false}, {"@ §0 .GT. 2 m", true}, {"@ §0 = 5000 mm", true},
        {"@ §0 ‹ 2 m", false}, {"@ §0 = 1 m ® §0 = 5 m & §0 › 1 m", true},
    };
    for (const auto& f : fälle) {
        EXPECT_EQ(fBedingungenAuswerten(k, u(f.bedingung), 1), f.wahr) << f.bedingung;
        EXPECT_EQ(ErsteMeldung(), 0) << f.bedingung;
    }
}

TEST_F(OhneFenster, Ersatzgruppen) {
    struct Fall { const char* text; const char* ergebnis; };
    const Fall fälle[] = {
        {"§1, t = 2^(6/3)", "§1\\t=2^(2)"},
        {"§1, x = 2^(§0/1m)", "§1\\x=2^(5)"},
        {"<maxi(2\\1+2)>", "<maxi(2\\3)>"},
    };
    for (const auto& f : fälle) {
        EXPECT_EQ(fErsatzFormel(k, u(f.text), 1), u(f.ergebnis)) << f.text;
        EXPECT_EQ(ErsteMeldung(), 0) << f.text;
    }
}

TEST_F(OhneFenster, KomplexeKette) {
    k.melder.FormelNummer = 2;
    KompLexer(k, u("(3+¡4)*(1+¡1)"));
    EXPECT_EQ(ErsteMeldung(), 0);
    EXPECT_NEAR(fZahl(k.zeilen.ZeilenMasszahl[2][0]), -1, 1e-10);
    EXPECT_NEAR(fZahl(k.zeilen.ZeilenMasszahl[2][1]), 7, 1e-10);
}

}  // namespace
}  // namespace velkor::formeltest
