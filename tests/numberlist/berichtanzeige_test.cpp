// A report that no viewer shows is reported by name and kept without a question.
#include "zahlenhilfe.h"

namespace velkor {
namespace {

TEST_F(ZahlenTest, BetrachterStartetNichtMeldetDieDatei) {
    dienste.StartGelingt = false;
    dienste.FrageAntworten = {false};
    velka->Zahlenanalyse(QStringLiteral("1,2"));
    const QString name = QStringLiteral("Zahlen 1,2.txt");
    ASSERT_EQ(dienste.Starts.size(), 1);
    EXPECT_EQ(dienste.Meldungen, QStringList{QStringLiteral("Datei «") + name + QStringLiteral("» kann nicht angezeigt werden")});
    EXPECT_EQ(Berichtdateien(), QStringList{name});
}

}  // namespace
}  // namespace velkor
