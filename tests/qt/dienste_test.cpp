// The desktop services outside the dialogs: watched programs and Qt's own texts in German.
#include "qt/anwendung.h"
#include "qt/qtdienste.h"
#include "testhilfe/rohrhilfe.h"
#include "testhilfe/qtanwendung.h"
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace velkor {
namespace {

class Desktopdienste : public ::testing::Test {
protected:
    void SetUp() override {
        anwendung.Starte();
    }
    // Starts a watched program; the end it reports lands in ende.
    bool Starte(const QString& programm, const QStringList& argumente = {}) {
        return dienste.StarteUndBeobachte(programm, argumente, ordner.path(), Fensterart::Normal,
                                          [this](bool gelungen) { ende = gelungen; });
    }

    QtAnwendung anwendung;
    QTemporaryDir ordner;
    QtDienste dienste;
    std::optional<bool> ende;
};

// Exit code 0 counts as shown, any other as failed: the opener ends with an error when
// it finds no program for the file.
TEST_F(Desktopdienste, BeobachtetesProgrammMeldetSeinEnde) {
    for (const auto& [programm, gelungen] : {std::pair{"true", true}, std::pair{"false", false}}) {
        ende.reset();
        ASSERT_TRUE(Starte(QString::fromLatin1(programm))) << programm;
        EXPECT_TRUE(QTest::qWaitFor([this] { return ende.has_value(); }, 20000)) << programm;
        EXPECT_EQ(ende, gelungen) << programm;
    }
}

TEST_F(Desktopdienste, ProgrammOhneStartMeldetKeinEnde) {
    EXPECT_FALSE(Starte(ordner.filePath(QStringLiteral("gibt-es-nicht"))));
    EXPECT_FALSE(ende.has_value());
}

// The window goes on while the program runs: the start returns at once, and the end
// arrives later from the event loop. The program here reads a pipe that nobody
// writes until the test opens it.
TEST_F(Desktopdienste, StartWartetNichtAufDasEnde) {
    const QString rohr = ordner.filePath(QStringLiteral("rohr"));
    ASSERT_TRUE(LegeRohrAn(rohr));
    ASSERT_TRUE(Starte(QStringLiteral("cat"), {rohr}));
    QCoreApplication::processEvents();
    EXPECT_FALSE(ende.has_value());
    QFile schreiber(rohr);
    ASSERT_TRUE(schreiber.open(QIODevice::WriteOnly));
    schreiber.close();
    EXPECT_TRUE(QTest::qWaitFor([this] { return ende.has_value(); }, 20000));
    EXPECT_EQ(ende, true);
}

// The context menu of every text box speaks German.
TEST_F(Desktopdienste, KontextmenüIstDeutsch) {
    ASSERT_TRUE(LadeQtÜbersetzungen());
    QLineEdit feld;
    feld.setText(QStringLiteral("3 m"));
    std::unique_ptr<QMenu> menü(feld.createStandardContextMenu());
    QStringList texte;
    for (const QAction* a : menü->actions())
        if (!a->isSeparator()) texte << a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    for (const char* wort : {"Rückgängig", "Wiederherstellen", "Ausschneiden", "Kopieren", "Einfügen", "Löschen",
                             "Alles auswählen"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(wort))) << wort << " in " << texte.join(u'|').toStdString();
}

}  // namespace
}  // namespace velkor
