// A combo box's list held compactly: items taken from a shared list text and items of
// its own read back as they were put, through every change of the list, and neither the
// list nor the text it shares changes the other.
#include "platform/eintragsliste.h"
#include "platform/geteiltertext.h"
#include "platform/steuerelemente.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "testhilfe/textdruck.h"

namespace velkor {
namespace {

// The list as a QStringList of what each item reads.
QStringList Gelesen(const Eintragsliste& liste) {
    QStringList alle;
    for (qsizetype i = 0; i < liste.size(); ++i) alle << liste.Ansicht(i).toString();
    return alle;
}

TEST(Eintragsliste, JedeÄnderungLiestSichWieEineListeVonTexten) {
    const QString quelle = QStringLiteral("Kopf|eins|zwei|drei µ›|");
    const struct {
        const char* name;
        std::function<void(Eintragsliste&)> schritt;
        QStringList erwartet;
    } fälle[] = {
        {"geteilt", [&](Eintragsliste& l) { l.HängeTeilAn(quelle, 5, 4); l.HängeTeilAn(quelle, 10, 4); },
         {"eins", "zwei"}},
        {"gemischt", [&](Eintragsliste& l) { l.HängeTeilAn(quelle, 5, 4); l.Füge(1, u"Zeile 5;"); l.HängeTeilAn(quelle, 15, 7); },
         {"eins", "Zeile 5;", "drei µ›"}},
        {"vorn eingefügt", [&](Eintragsliste& l) { l.HängeTeilAn(quelle, 5, 4); l.Füge(0, u"Kopf"); },
         {"Kopf", "eins"}},
        {"ersetzt", [&](Eintragsliste& l) { l.HängeTeilAn(quelle, 5, 4); l.HängeTeilAn(quelle, 10, 4); l.Ersetze(0, u"EINS"); },
         {"EINS", "zwei"}},
        {"entfernt", [&](Eintragsliste& l) { l.Füge(0, u"a"); l.HängeTeilAn(quelle, 5, 4); l.Füge(2, u"c"); l.Entferne(0); },
         {"eins", "c"}},
        {"geleert", [&](Eintragsliste& l) { l.HängeTeilAn(quelle, 5, 4); l.Leere(); l.HängeTeilAn(quelle, 10, 4); },
         {"zwei"}},
        // A second text is not shared beside the first: its item is copied.
        {"zweiter Text", [&](Eintragsliste& l) { l.HängeTeilAn(quelle, 5, 4); l.HängeTeilAn(QStringLiteral("x|vier|"), 2, 4); },
         {"eins", "vier"}},
        {"leerer Eintrag", [&](Eintragsliste& l) { l.HängeTeilAn(quelle, 4, 0); l.Füge(1, u""); }, {"", ""}},
    };
    for (const auto& fall : fälle) {
        Eintragsliste liste;
        fall.schritt(liste);
        EXPECT_EQ(Gelesen(liste), fall.erwartet) << fall.name;
        EXPECT_EQ(liste.Alle(), fall.erwartet) << fall.name;
    }
}

TEST(Eintragsliste, GeteilterTextBleibtWieErWarAuchWennDerAufruferIhnÄndert) {
    QString text = QStringLiteral("Kopf|eins|zwei|");
    Eintragsliste liste;
    liste.HängeTeilAn(text, 5, 4);
    text.replace(5, 4, QStringLiteral("EINS"));
    text += QStringLiteral("drei|");
    // The changed text is a text of its own now: its items are copied, the old ones stay.
    liste.HängeTeilAn(text, 15, 4);
    liste.HängeTeilAn(text, 5, 4);
    EXPECT_EQ(Gelesen(liste), (QStringList{"eins", "drei", "EINS"}));
    EXPECT_EQ(text, QStringLiteral("Kopf|EINS|zwei|drei|"));
}

TEST(Eintragsliste, VieleErsetzungenLassenDieTexteUnberührt) {
    // Replaced items leave their old texts behind until they outweigh the rest; the
    // tidying up keeps every item as it was put.
    Eintragsliste liste;
    for (int i = 0; i < 50; ++i) liste.Füge(i, QString::number(i));
    for (int runde = 0; runde < 200; ++runde)
        for (int i = 0; i < 50; i += 7) liste.Ersetze(i, QStringLiteral("%1-%2-").arg(i).arg(runde).repeated(10));
    for (int i = 0; i < 50; ++i) {
        const QString erwartet = i % 7 == 0 ? QStringLiteral("%1-199-").arg(i).repeated(10) : QString::number(i);
        ASSERT_EQ(liste.Eintrag(i), erwartet) << i;
    }
}

TEST(Kombifeld, EintragAusDemListentextWieEinGewöhnlicherEintrag) {
    const QString listentext = QStringLiteral("6A\\\\\\Modelle|1[__Kreis|§00) r = 2 m|");
    Kombifeld liste(QStringLiteral("Combo"));
    int gemeldet = 0;
    liste.ListenBeobachter = [&](Listenschritt schritt, int i) {
        EXPECT_EQ(schritt, Listenschritt::Eingefügt);
        EXPECT_EQ(i, gemeldet++);
    };
    liste.AddItem(QStringLiteral(" 6A Modelle"));
    liste.AddItemAus(listentext, 13, 9);
    liste.AddItemAus(listentext, 23, 12);
    EXPECT_EQ(gemeldet, 3);
    EXPECT_EQ(liste.Items(), (QStringList{" 6A Modelle", "1[__Kreis", "§00) r = 2 m"}));
    EXPECT_EQ(liste.ListAnsicht(2), QStringLiteral("§00) r = 2 m"));
    EXPECT_TRUE(liste.ListAnsicht(3).isNull());
    liste.SetListIndex(1);
    EXPECT_EQ(liste.Text(), QStringLiteral("1[__Kreis"));
}

// Items that come later arrive before the first access to the items, whatever it is,
// behind the items the list held, once, and as one change of the list (one report to
// the binding, none item by item); the text the list shows stays.
TEST(Kombifeld, NachlieferungKommtVorDemErstenZugriff) {
    const QStringList geliefert{"Kopf", "a", "b"};
    const struct {
        const char* zugriff;
        std::function<void(Kombifeld&)> tue;
        QStringList danach;
        const char* text;
        int meldungen;   // reports to the binding: the delivery's and the access's own
        int einzeln;     // list changes reported one by one: the access's own
    } fälle[] = {
        {"ListCount", [](Kombifeld& l) { EXPECT_EQ(l.ListCount(), 3); }, geliefert, "getippt", 1, 0},
        {"List", [](Kombifeld& l) { EXPECT_EQ(l.List(2), QStringLiteral("b")); }, geliefert, "getippt", 1, 0},
        {"ListAnsicht", [](Kombifeld& l) { EXPECT_EQ(l.ListAnsicht(1), QStringLiteral("a")); }, geliefert, "getippt", 1, 0},
        {"TextIstEintrag", [](Kombifeld& l) { EXPECT_FALSE(l.TextIstEintrag(1)); }, geliefert, "getippt", 1, 0},
        {"Items", [](Kombifeld& l) { EXPECT_EQ(l.Items().size(), 3); }, geliefert, "getippt", 1, 0},
        {"SetListIndex", [](Kombifeld& l) { l.SetListIndex(2); }, geliefert, "b", 2, 0},
        {"AddItem", [](Kombifeld& l) { l.AddItem(QStringLiteral("c")); }, {"Kopf", "a", "b", "c"}, "getippt", 2, 1},
        {"AddItem davor", [](Kombifeld& l) { l.AddItem(QStringLiteral("c"), 1); }, {"Kopf", "c", "a", "b"}, "getippt", 2, 1},
        {"AddItemAus", [](Kombifeld& l) { l.AddItemAus(u"c"); }, {"Kopf", "a", "b", "c"}, "getippt", 2, 1},
        {"RemoveItem", [](Kombifeld& l) { l.RemoveItem(1); }, {"Kopf", "b"}, "getippt", 2, 1},
        {"SetList", [](Kombifeld& l) { l.SetList(2, QStringLiteral("B")); }, {"Kopf", "a", "B"}, "getippt", 2, 1},
        // Emptied, the list no longer waits for them.
        {"Clear", [](Kombifeld& l) { l.Clear(); }, {}, "", 1, 1},
    };
    for (const auto& f : fälle) {
        Kombifeld liste(QStringLiteral("Combo"));
        liste.AddItem(QStringLiteral("Kopf"));
        liste.SetText(QStringLiteral("getippt"));
        int lieferungen = 0, meldungen = 0, einzeln = 0;
        liste.SetNachlieferung([&] {
            ++lieferungen;
            liste.AddItem(QStringLiteral("a"));
            liste.AddItemAus(QStringLiteral("|b|"), 1, 1);
        });
        liste.Beobachter = [&] { ++meldungen; };
        liste.ListenBeobachter = [&](Listenschritt, int) { ++einzeln; };
        EXPECT_TRUE(liste.NachlieferungAussteht()) << f.zugriff;
        f.tue(liste);
        EXPECT_FALSE(liste.NachlieferungAussteht()) << f.zugriff;
        EXPECT_EQ(meldungen, f.meldungen) << f.zugriff;
        EXPECT_EQ(einzeln, f.einzeln) << f.zugriff;
        EXPECT_EQ(liste.Items(), f.danach) << f.zugriff;
        EXPECT_EQ(lieferungen, f.danach.isEmpty() ? 0 : 1) << f.zugriff;
        EXPECT_EQ(liste.Text(), QString::fromUtf8(f.text)) << f.zugriff;
    }
}

TEST(GeteiltesEnde, TeiltDieZeichenUndTrenntSichBeiÄnderung) {
    QString text = QStringLiteral("Vorsätze|Einheiten|6A\\\\\\Modelle|1[__Kreis|");
    const qsizetype ab = text.indexOf(QStringLiteral("6A"));
    QString ende = fGeteiltesEnde(text, ab);
    EXPECT_EQ(ende, text.mid(ab));
    EXPECT_EQ(ende.constData(), text.constData() + ab);   // no copy
    EXPECT_EQ(ende.utf16()[ende.size()], 0);               // ends in the text's '\0'
    // A change to either gives it characters of its own; the other stays as it was.
    ende += QStringLiteral("2[__Fläche|");
    EXPECT_EQ(text, QStringLiteral("Vorsätze|Einheiten|6A\\\\\\Modelle|1[__Kreis|"));
    EXPECT_EQ(ende, QStringLiteral("6A\\\\\\Modelle|1[__Kreis|2[__Fläche|"));
    const QString vorher = fGeteiltesEnde(text, ab);
    text.replace(0, 8, QStringLiteral("Präfixe"));
    EXPECT_EQ(vorher, QStringLiteral("6A\\\\\\Modelle|1[__Kreis|"));
    // Places outside the text give the whole text or an empty end.
    EXPECT_EQ(fGeteiltesEnde(text, 0), text);
    EXPECT_EQ(fGeteiltesEnde(text, text.size() + 5), QString());
}

}  // namespace
}  // namespace velkor
