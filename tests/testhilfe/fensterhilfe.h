#pragma once
// A headless main window over a fresh temporary folder, with scripted services.
#include "testhilfe/skriptdienste.h"
#include "platform/textdatei.h"
#include "window/velka.h"
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace velkor {

class FensterTest : public ::testing::Test {
protected:
    // Builds and starts the window; anzahlZeilen as the settings file would give it.
    // V may be a test window derived from Velka.
    template <typename V = Velka>
    V& Starte(Ausgabe ausgabe = {}, int anzahlZeilen = 10) {
        // The number of rows comes from the first character of the settings file.
        if (anzahlZeilen != 10) {
            const QString einstellungen = ordner.filePath(QStringLiteral("VELKOR_Einstellungen.txt"));
            if (!QFileInfo::exists(einstellungen))
                HängeZeileAn(einstellungen, QString::number(anzahlZeilen - 1) +
                                                QStringLiteral(" = Weiterer Formelindex"));
        }
        auto v = std::make_unique<V>(dienste, ordner.path(), ausgabe);
        V& ref = *v;
        velka = std::move(v);
        velka->AnzahlZeilen = anzahlZeilen;
        velka->Form_Load();
        return ref;
    }
    // Types a text into formula box n as the user would.
    void Tippe(int n, const QString& text) { velka->TextboxFormel[n]->SetText(text); }
    void Enter(int n) { velka->TextboxFormel[n]->LöseKeyDownAus(TasteEnter, 0); }
    Textfeld& Formel(int n) { return *velka->TextboxFormel[n]; }
    Textfeld& Resultat(int n) { return *velka->TextboxResultat[n]; }

    QTemporaryDir ordner;
    SkriptDienste dienste;
    std::unique_ptr<Velka> velka;
};

}  // namespace velkor
