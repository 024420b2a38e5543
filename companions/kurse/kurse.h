#pragma once
// Kurse: fetches the exchange-rate page, cuts its rate table out and writes the
// exchange-rate file "Kurse.csv" with a copy per month in "AlteKurse".
#include "companions/kurse/seitenabruf.h"
#include "platform/dienste.h"
#include "platform/steuerelemente.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace velkor {

// The file beside the program whose first line is the page address.
inline const QString Seitendatei = QStringLiteral("Kursseite.txt");

// Tags removed from a text: every text from a "<" up to the first ">" after it.
QString fOhneTags(QString text);
// The fixes of UTF-8 characters read as ANSI, in their order.
QString fZeichenKorrektur(QString text);
// The rate rows of a page: for each window of five lines that starts at a line
// with "AED" or the franc link, the texts of its cells, each followed by ";".
QStringList fKursZeilen(const QByteArray& seite);

// Whether the main program reads a rate from the rate file's lines: from the row it
// starts at ("CHFAED;") on, a row with a positive rate before the last line.
bool fBrauchbareKurstabelle(const QStringList& zeilen);

class Kurse {
public:
    // programmordner: the folder of the program, where the rate file is written.
    Kurse(Dienste& dienste, QString programmordner);

    Formular Devisenkurse{QStringLiteral("Devisenkurse")};
    Textfeld Text1{QStringLiteral("Text1")};
    Beschriftung Label1{QStringLiteral("Label1")};

    std::vector<Steuerelement*> AlleSteuerelemente();

    // The window's size, texts and fonts. The run does it first; the desktop start does
    // it before the window is shown, since a size set later would make a minimised
    // window normal again. Doing it twice changes nothing.
    void GestalteFenster();
    // The whole run: fetch, extract, write.
    void Form_Load();

    // The page address: first line of "Kursseite.txt" beside the program; "" when none is set.
    QString fKursseite() const;

    // The fetch (tests may replace it).
    std::function<Seitenabruf(const QUrl&)> HoleSeite;
    // The rows of a rate file (its lines) that the main program will not take, each
    // as "CHF" + code + " (reason)". The main program's catalogue knows the unit names
    // that a code must not take, so the program sets it from there; unset, nothing is
    // named.
    std::function<QStringList(const QStringList&)> NichtÜbernommen;

    QString Datumskürzel;

private:
    // Writes a rate file; a failure is shown in the window and in a message naming the file.
    bool SchreibeKursdatei(const QString& ordner, const QString& name, const QStringList& zeilen);

    Dienste& dienste_;
    QString programmordner_;
};

}  // namespace velkor
