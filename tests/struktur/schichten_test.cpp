// The one-way order of the folders, read from the includes of every source file:
// platform <- catalogue <- engine <- window <- qt <- apps; the number-list analysis
// on the window and below; each companion on the platform only; Qt Widgets and Gui
// only in qt/ and apps/, Qt Network only in the rate fetch of Kurse and in apps/.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

const QStringList Produktordner = {
    QStringLiteral("platform"), QStringLiteral("catalogue"), QStringLiteral("engine"),
    QStringLiteral("window"), QStringLiteral("numberlist"), QStringLiteral("companions"),
    QStringLiteral("qt"), QStringLiteral("apps")};

// The folder a path below the source root belongs to: its first part, and for the
// companions the first two ("companions/kurse").
QString fDateiinhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The source files (*.cpp, *.h) below the given folders of the source tree, as paths
// from its root.
QStringList fQuelldateien(const QStringList& ordner) {
    const QDir wurzel(QStringLiteral(VELKOR_QUELLEN));
    QStringList dateien;
    for (const QString& o : ordner) {
        QDirIterator it(wurzel.filePath(o), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) dateien << wurzel.relativeFilePath(it.next());
    }
    return dateien;
}

QString fOrdnerVon(const QString& pfad) {
    const QStringList teile = pfad.split(QLatin1Char('/'));
    if (teile.size() > 2 && teile[0] == QStringLiteral("companions")) return teile[0] + QLatin1Char('/') + teile[1];
    return teile.size() > 1 ? teile[0] : QString();
}

// The folders a folder may include from (its own always).
QStringList fErlaubt(const QString& ordner) {
    const QStringList kette = {QStringLiteral("platform"), QStringLiteral("catalogue"),
                               QStringLiteral("engine"), QStringLiteral("window")};
    if (ordner.startsWith(QStringLiteral("companions/"))) return {QStringLiteral("platform"), ordner};
    if (ordner == QStringLiteral("numberlist")) return kette + QStringList{ordner};
    if (ordner == QStringLiteral("qt"))
        return kette + QStringList{QStringLiteral("numberlist"), QStringLiteral("companions"), ordner};
    if (ordner == QStringLiteral("apps"))
        return kette + QStringList{QStringLiteral("numberlist"), QStringLiteral("companions"),
                                   QStringLiteral("qt"), ordner};
    const qsizetype stufe = kette.indexOf(ordner);
    return stufe < 0 ? QStringList{} : kette.mid(0, stufe + 1);
}

// A folder with a Qt module's headers ("" when unknown): the names of its headers.
QSet<QString> fKopfnamen(const char* ordner) {
    QSet<QString> namen;
    for (const QString& n : QDir(QString::fromUtf8(ordner)).entryList(QDir::Files)) namen.insert(n);
    return namen;
}

struct Qtmodule {
    QSet<QString> gui = fKopfnamen(VELKOR_QTGUI_KOEPFE);
    QSet<QString> widgets = fKopfnamen(VELKOR_QTWIDGETS_KOEPFE);
    QSet<QString> network = fKopfnamen(VELKOR_QTNETWORK_KOEPFE);
};

// The Qt module an angle include belongs to ("Gui", "Widgets", "Network") or "".
QString fQtModul(const Qtmodule& m, const QString& kopf) {
    const qsizetype strich = kopf.indexOf(QLatin1Char('/'));
    const QString modul = strich < 0 ? kopf : kopf.left(strich);
    for (const char* name : {"Gui", "Widgets", "Network"})
        if (modul == QStringLiteral("Qt") + QLatin1String(name)) return QLatin1String(name);
    if (strich >= 0) return QString();
    if (m.widgets.contains(kopf)) return QStringLiteral("Widgets");
    if (m.gui.contains(kopf)) return QStringLiteral("Gui");
    if (m.network.contains(kopf)) return QStringLiteral("Network");
    return QString();
}

// Why the include is not allowed in a file of that folder, or "" when it is. A quoted
// include without a folder lies beside the file.
QString fVerstoss(const Qtmodule& m, const QString& ordner, const QString& kopf, bool spitz) {
    if (spitz) {
        const QString modul = fQtModul(m, kopf);
        const bool oben = ordner == QStringLiteral("qt") || ordner == QStringLiteral("apps");
        if ((modul == QStringLiteral("Gui") || modul == QStringLiteral("Widgets")) && !oben)
            return QStringLiteral("Qt ") + modul + QStringLiteral(" below qt/");
        if (modul == QStringLiteral("Network") && !oben && ordner != QStringLiteral("companions/kurse"))
            return QStringLiteral("Qt Network outside the rate fetch");
        return QString();
    }
    if (!kopf.contains(QLatin1Char('/'))) return QString();
    const QString ziel = fOrdnerVon(kopf);
    const QString zielBasis = ziel.section(QLatin1Char('/'), 0, 0);
    if (!Produktordner.contains(zielBasis)) return QStringLiteral("not a product folder");
    const QStringList erlaubt = fErlaubt(ordner);
    if (erlaubt.contains(ziel) || erlaubt.contains(zielBasis)) return QString();
    return QStringLiteral("upward or sideways");
}

TEST(Schichten, RegelnErkennenVerstoesse) {
    const Qtmodule m;
    struct Fall { const char* ordner; const char* kopf; bool spitz; bool verstoss; };
    const Fall fälle[] = {
        {"platform", "platform/zahltext.h", false, false},
        {"platform", "catalogue/melder.h", false, true},
        {"catalogue", "engine/auswerter.h", false, true},
        {"engine", "window/velka.h", false, true},
        {"window", "engine/auswerter.h", false, false},
        {"window", "numberlist/zahlenliste.h", false, true},
        {"window", "qt/bindung.h", false, true},
        {"numberlist", "window/velka.h", false, false},
        {"numberlist", "qt/bindung.h", false, true},
        {"companions/kurse", "platform/textdatei.h", false, false},
        {"companions/kurse", "catalogue/melder.h", false, true},
        {"companions/kurse", "companions/bilanzo/bilanzo.h", false, true},
        {"companions/kurse", "companions/kurse/seitenabruf.h", false, false},
        {"qt", "window/velka.h", false, false},
        {"qt", "apps/x.h", false, true},
        {"apps", "companions/kurse/kurse.h", false, false},
        {"engine", "testhilfe/skriptdienste.h", false, true},
        {"engine", "beiliegend.h", false, false},
        {"window", "QWidget", true, true},
        {"window", "QtGui/QFont", true, true},
        {"platform", "QFontMetrics", true, true},
        {"catalogue", "QNetworkReply", true, true},
        {"companions/kurse", "QNetworkReply", true, false},
        {"qt", "QWidget", true, false},
        {"engine", "QString", true, false},
        {"engine", "vector", true, false},
    };
    ASSERT_FALSE(m.widgets.isEmpty()) << VELKOR_QTWIDGETS_KOEPFE;
    ASSERT_FALSE(m.gui.isEmpty()) << VELKOR_QTGUI_KOEPFE;
    for (const Fall& f : fälle)
        EXPECT_EQ(!fVerstoss(m, QString::fromUtf8(f.ordner), QString::fromUtf8(f.kopf), f.spitz).isEmpty(), f.verstoss)
            << f.ordner << " includes " << f.kopf;
}

TEST(Schichten, JedeQuelldateiHaeltDieOrdnung) {
    const Qtmodule m;
    const QDir wurzel(QStringLiteral(VELKOR_QUELLEN));
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"));
    QStringList verstösse;
    const QStringList dateien = fQuelldateien(Produktordner);
    for (const QString& datei : dateien) {
        QFile f(wurzel.filePath(datei));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << datei.toStdString();
        int zeile = 0;
        while (!f.atEnd()) {
            ++zeile;
            const auto treffer = include.match(QString::fromUtf8(f.readLine()));
            if (!treffer.hasMatch()) continue;
            const QString grund =
                fVerstoss(m, fOrdnerVon(datei), treffer.captured(2), treffer.captured(1) == QStringLiteral("<"));
            if (!grund.isEmpty())
                verstösse << datei + QLatin1Char(':') + QString::number(zeile) + QStringLiteral(": ") +
                                 treffer.captured(2) + QStringLiteral(" (") + grund + QLatin1Char(')');
        }
    }
    EXPECT_GT(dateien.size(), 100);
    EXPECT_TRUE(verstösse.isEmpty()) << verstösse.join(QLatin1Char('\n')).toStdString();
}

// The engine's window interface (class Fenster) shows what the engine computed: it hands
// the engine no formula text (the engine is given the texts it reads), no date row, no
// lock of a result box and no width of a formula box (the window hands them over), no
// result text and no visibility of a result box or component list (the line evaluation
// returns them), offers no Enter handling of a formula box, an operand or a date box and no line
// evaluation to evaluate through, and none of its methods answers the engine.
TEST(Schichten, FensterschnittstelleFragtNichtNachFormeln) {
    QFile f(QStringLiteral(VELKOR_QUELLEN "/engine/rechenkern.h"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    const qsizetype anfang = text.indexOf(QStringLiteral("class Fenster {"));
    ASSERT_GE(anfang, 0);
    const qsizetype ende = text.indexOf(QStringLiteral("\n};"), anfang);
    ASSERT_GT(ende, anfang);
    const QString schnittstelle = text.mid(anfang, ende - anfang);
    EXPECT_TRUE(schnittstelle.contains(QStringLiteral("ZeigeResultat(")));
    for (const char* name : {"Formeltext", "FormelEnter", "DatumEnter", "Datumstext", "ResultatGesperrt", "Formelbreite",
                             "RechneFormel", "RechneTeilformel", "OperandEnter", "Resultattext",
                             "ResultatSichtbar", "KomponentenSichtbar"}) {
        static const QRegularExpression deklaration(QStringLiteral(R"(\bvirtual\b[^;(]*\b(\w+)\s*\()"));
        for (auto it = deklaration.globalMatch(schnittstelle); it.hasNext();)
            EXPECT_NE(it.next().captured(1), QLatin1String(name)) << "Fenster deklariert " << name;
    }
    // Every method shows: none returns anything, none is const (a question of state).
    static const QRegularExpression methode(QStringLiteral(R"(\bvirtual\s+([^;(]*?)\s*\b(\w+)\s*\(([^)]*)\)\s*(const)?)"));
    int methoden = 0;
    for (auto it = methode.globalMatch(schnittstelle); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(1).contains(QLatin1Char('~'))) continue;   // the destructor
        ++methoden;
        EXPECT_EQ(m.captured(1), QStringLiteral("void")) << "Fenster::" << m.captured(2).toStdString() << " antwortet";
        EXPECT_TRUE(m.captured(4).isEmpty()) << "Fenster::" << m.captured(2).toStdString() << " fragt";
    }
    EXPECT_GT(methoden, 0);
    // The engine evaluates part formulas itself, not through the window.
    EXPECT_FALSE(text.contains(QStringLiteral("RechneAlsZeile")));
}

}  // namespace

namespace {

// The lock against the formula boxes' own Change events is the window's: only its change
// handling reads it, so no engine file names it.
TEST(Schichten, SperreDerFormelkaestenNurImFenster) {
    const QStringList dateien = fQuelldateien({QStringLiteral("engine")});
    for (const QString& datei : dateien)
        EXPECT_FALSE(fDateiinhalt(QStringLiteral(VELKOR_QUELLEN "/") + datei).contains(QStringLiteral("ÄnderungenSperren")))
            << datei.toStdString();
    EXPECT_GT(dateien.size(), 50);
}

// The names of the functions a header declares at its top level (not inside a class).
QSet<QString> fFreieFunktionen(const QString& kopf) {
    static const QRegularExpression deklaration(
        QStringLiteral(R"(^(?!return\b|using\b|namespace\b|struct\b|class\b|enum\b)[A-Za-z][\w:<>,&* \t]*?[ \t&*](\w+)\()"),
        QRegularExpression::MultilineOption | QRegularExpression::UseUnicodePropertiesOption);
    QSet<QString> namen;
    for (auto it = deklaration.globalMatch(kopf); it.hasNext();) namen.insert(it.next().captured(1));
    return namen;
}

// The names of the methods a class declares (indented by four blanks in its body).
QSet<QString> fMethoden(const QString& kopf, const QString& klasse) {
    const qsizetype anfang = kopf.indexOf(QStringLiteral("class ") + klasse + QLatin1Char(' '));
    if (anfang < 0) return {};
    const qsizetype ende = kopf.indexOf(QStringLiteral("\n};"), anfang);
    static const QRegularExpression methode(
        QStringLiteral(R"(^    (?:virtual[ \t]+|static[ \t]+)?(?!return\b)[A-Za-z][\w:<>,&* \t]*?[ \t&*](\w+)\()"),
        QRegularExpression::MultilineOption | QRegularExpression::UseUnicodePropertiesOption);
    QSet<QString> namen;
    for (auto it = methode.globalMatch(kopf.mid(anfang, ende - anfang)); it.hasNext();) namen.insert(it.next().captured(1));
    return namen;
}

TEST(Schichten, NamenErkennen) {
    const QString kopf = QStringLiteral(
        "// a comment(\nZeilenlauf KernRechneFormel(Rechenkern& k);\nvoid KernZeigeResultat(int a);\n"
        "struct Zeilenurteil {\n    int Zahl(int) const;\n};\nclass Velka : public Fenster {\npublic:\n"
        "    void RechneFormel(qint16& nIndex);\n    virtual void ZeigeAn(int n);\n        return x(1);\n};\n"
        "inline const QString& fÄnderung(int n);\n");
    EXPECT_EQ(fFreieFunktionen(kopf), (QSet<QString>{QStringLiteral("KernRechneFormel"), QStringLiteral("KernZeigeResultat"),
                                                     QStringLiteral("fÄnderung")}));
    EXPECT_EQ(fMethoden(kopf, QStringLiteral("Velka")),
              (QSet<QString>{QStringLiteral("RechneFormel"), QStringLiteral("ZeigeAn")}));
}

// A routine or file name stands on one side only: no file of the engine and of the window
// share a name (whatever the ending), and no function the engine declares shares its name
// with a method of the main window, so that a reader knows the side from the name.
TEST(Schichten, NamenStehenAufEinerSeite) {
    const QDir wurzel(QStringLiteral(VELKOR_QUELLEN));
    auto stämme = [&](const char* ordner) {
        QSet<QString> namen;
        for (const QFileInfo& datei : QDir(wurzel.filePath(QLatin1String(ordner))).entryInfoList(QDir::Files))
            namen.insert(datei.completeBaseName());
        return namen;
    };
    const QSet<QString> engineDateien = stämme("engine"), fensterDateien = stämme("window");
    EXPECT_GT(engineDateien.size(), 20);
    EXPECT_GT(fensterDateien.size(), 10);
    for (const QString& name : engineDateien & fensterDateien)
        ADD_FAILURE() << "engine/ und window/ haben beide " << name.toStdString();

    QSet<QString> engineFunktionen;
    for (const QFileInfo& kopf : QDir(wurzel.filePath(QStringLiteral("engine"))).entryInfoList({QStringLiteral("*.h")}, QDir::Files))
        engineFunktionen += fFreieFunktionen(fDateiinhalt(kopf.filePath()));
    const QSet<QString> fensterMethoden =
        fMethoden(fDateiinhalt(wurzel.filePath(QStringLiteral("window/velka.h"))), QStringLiteral("Velka"));
    EXPECT_TRUE(engineFunktionen.contains(QStringLiteral("KernRechneFormel")));
    EXPECT_TRUE(fensterMethoden.contains(QStringLiteral("RechneFormel")));
    for (const QString& name : engineFunktionen & fensterMethoden)
        ADD_FAILURE() << "Engine und Fenster heissen beide " << name.toStdString();
}

// The engine's test program evaluates without the window: none of its files includes
// window code, directly or through the window's test fixture.
TEST(Schichten, EngineTestsOhneFenster) {
    const QDir ordner(QStringLiteral(VELKOR_QUELLEN "/tests/engine"));
    static const QRegularExpression include(QStringLiteral(R"x(^\s*#\s*include\s*"((window/|testhilfe/fensterhilfe)[^"]*)")x"));
    const QStringList dateien = ordner.entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files);
    EXPECT_FALSE(dateien.isEmpty());
    for (const QString& name : dateien) {
        QFile f(ordner.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        while (!f.atEnd()) {
            const auto treffer = include.match(QString::fromUtf8(f.readLine()));
            EXPECT_FALSE(treffer.hasMatch()) << name.toStdString() << " includes " << treffer.captured(1).toStdString();
        }
    }
}

}  // namespace

namespace {

// The control types of the control layer: Steuerelement and every class declared
// in platform/steuerelemente.h.
QStringList fSteuertypen(const QString& kopf) {
    static const QRegularExpression klasse(QStringLiteral(R"(^class\s+(\w+)\s*(?::|\{))"),
                                           QRegularExpression::MultilineOption |
                                               QRegularExpression::UseUnicodePropertiesOption);
    QStringList typen;
    for (auto it = klasse.globalMatch(kopf); it.hasNext();) typen << it.next().captured(1);
    return typen;
}

// What of the control layer a source names outside its comments: the include of the
// control objects, or a control type used as a name.
QStringList fSteuerbezüge(const QString& quelle, const QStringList& typen) {
    const QRegularExpression wort(QStringLiteral(R"((?<!\w)()") + typen.join(QLatin1Char('|')) +
                                      QStringLiteral(R"()(?!\w))"),
                                  QRegularExpression::UseUnicodePropertiesOption);
    QStringList bezüge;
    for (QString zeile : quelle.split(QLatin1Char('\n'))) {
        const qsizetype kommentar = zeile.indexOf(QStringLiteral("//"));
        if (kommentar >= 0) zeile.truncate(kommentar);
        if (zeile.contains(QStringLiteral("platform/steuerelemente.h"))) bezüge << QStringLiteral("steuerelemente.h");
        for (auto it = wort.globalMatch(zeile); it.hasNext();) bezüge << it.next().captured(1);
    }
    return bezüge;
}

TEST(Schichten, SteuerbezuegeWerdenErkannt) {
    const QStringList typen = {QStringLiteral("Kombifeld"), QStringLiteral("Schaltfläche")};
    struct Fall { const char* quelle; int bezüge; };
    const Fall fälle[] = {
        {"std::array<Kombifeld*, 43> Combo{};", 1},
        {"Schaltfläche* taste = nullptr;", 1},
        {"#include \"platform/steuerelemente.h\"", 1},
        {"// the window's Kombifeld shows it", 0},
        {"int Kombifelder = 0; int Schaltflächenzahl = 1;", 0},
        {"Rasteranzeige* raster = nullptr;", 0},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(fSteuerbezüge(QString::fromUtf8(f.quelle), typen).size(), f.bezüge) << f.quelle;
}

// The catalogue and the engine hold no control of a window: they tell the window what
// to show through the interfaces they declare, and know no control type. The number-list
// analysis is handed the texts it reads (the window's side, window/zahlenauswertung.cpp,
// takes them from the controls).
TEST(Schichten, KatalogEngineUndZahlenlisteOhneSteuerelemente) {
    QFile kopf(QStringLiteral(VELKOR_QUELLEN "/platform/steuerelemente.h"));
    ASSERT_TRUE(kopf.open(QIODevice::ReadOnly));
    const QStringList typen = fSteuertypen(QString::fromUtf8(kopf.readAll()));
    ASSERT_TRUE(typen.contains(QStringLiteral("Steuerelement")));
    ASSERT_TRUE(typen.contains(QStringLiteral("Kombifeld")));
    ASSERT_TRUE(typen.contains(QStringLiteral("Textfeld")));
    const QStringList dateien = fQuelldateien({QStringLiteral("catalogue"), QStringLiteral("engine"), QStringLiteral("numberlist")});
    for (const QString& datei : dateien) {
        const QStringList bezüge = fSteuerbezüge(fDateiinhalt(QStringLiteral(VELKOR_QUELLEN "/") + datei), typen);
        EXPECT_TRUE(bezüge.isEmpty()) << datei.toStdString() << ": " << bezüge.join(QStringLiteral(", ")).toStdString();
    }
    EXPECT_GT(dateien.size(), 50);
}

}  // namespace
