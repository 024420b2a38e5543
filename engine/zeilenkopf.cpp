// Line labels and renumbering of the sheet.
#include "engine/zeilenkopf.h"

#include "catalogue/melder.h"
#include "platform/zahltext.h"

#include <QSet>
#include <array>

namespace velkor {

namespace {

const QChar Paragraph(0x00A7);   // "§"
const QChar Kreuz(0x2020);       // "†": a reference not yet given its new number

// A label number in two digits: "§04".
QString fZweistellig(int zahl) {
    return QString(Paragraph) + fMitFührendenNullen(zahl, 2);
}

}  // namespace

QString fVariablenNummern(const QString& text, int flag) {
    if (flag == 1) {
        QString ergebnis;
        ergebnis.reserve(text.size() + 8);
        for (qsizetype i = 0; i < text.size(); ++i) {
            ergebnis += text[i];
            if (text[i] == Paragraph && i + 1 < text.size() && fIstDezimalziffer(text[i + 1]) &&
                (i + 2 >= text.size() || !fIstDezimalziffer(text[i + 2])))
                ergebnis += QLatin1Char('0');
        }
        return ergebnis;
    }
    if (flag != 0 || !text.contains(Paragraph)) return text;
    // Leading zeros of line numbers go, in one pass: zeros between "§" and a further
    // digit all; a run of zeros before anything else down to one ("§00" is "§0").
    QString ergebnis;
    ergebnis.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = text[i++];
        ergebnis += c;
        if (c != Paragraph) continue;
        qsizetype j = i;
        while (j < n && text[j] == QLatin1Char('0')) ++j;
        if (j > i && !(j < n && fIstDezimalziffer(text[j]))) ergebnis += QLatin1Char('0');
        i = j;
    }
    return ergebnis;
}

QString fZeilenKopfForm(const QString& text, int flag) {
    const qsizetype gleich = text.indexOf(QLatin1Char('='));
    if (text.isEmpty() || gleich < 0) return QString();
    QString kopf = text.left(gleich);
    const QString rest = text.mid(gleich);
    if (flag == -1) {
        kopf = fOhneLinkeBlanks(kopf);
        kopf = fVariablenNummern(kopf.left(3), 1) + kopf.mid(3);
        const qsizetype komma = kopf.indexOf(QLatin1Char(','));
        if (komma == 2 || komma == 3) kopf[komma] = QLatin1Char(')');
    } else if (flag == 0) {
        kopf = fVariablenNummern(kopf, 0);
        const qsizetype klammer = kopf.indexOf(QLatin1Char(')'));
        if (klammer == 2 || klammer == 3) kopf[klammer] = QLatin1Char(',');
    }
    return kopf + rest;
}

QString fZeilenVariable(const QString& text) {
    const QString t = fOhneRandBlanks(text);
    const qsizetype gleich = t.indexOf(QLatin1Char('='));
    if (gleich < 3) return QString();   // missing, or at position 1 to 3
    const QString kopf = t.left(gleich);
    const qsizetype komma = kopf.indexOf(QLatin1Char(','));
    if (!kopf.startsWith(Paragraph) || komma < 2) return QString();
    const QString nummer = kopf.mid(1, komma - 1);
    if (nummer == QStringLiteral("a") || nummer == QStringLiteral("b")) return nummer;
    if (!fNurZiffern(nummer)) return QString();
    return fOhneFührendeNullen(nummer);
}

Neunummerierung KernNeueFormelReihenfolge(Katalogkern& k, Zeilenauswertung& auswertung, const Formeltexte& Formeln) {
    const QString name = QStringLiteral("NeueFormelReihenfolge");
    Neunummerierung ergebnis;
    for (QString& t : auswertung.NeueReihenfolge) t.clear();

    // The texts with their references in two-digit form, and the labels they carry.
    std::array<QString, ZeilenAnzahl> texte;
    QSet<QString> labels;
    for (int i = 0; i <= LetzteZeile; ++i) {
        QString t = fOhneRandBlanks(Formeln[static_cast<std::size_t>(i)]);
        ErsetzeSolangeVorhanden(t, QString(Paragraph) + QLatin1Char(' '), QString(Paragraph));
        t = fVariablenNummern(t, 1);
        if (t.isEmpty()) continue;
        const qsizetype at = t.indexOf(QLatin1Char('@'));
        const qsizetype gleich = t.indexOf(QLatin1Char('='));
        if (gleich < 0 || (at >= 0 && gleich > at)) t = QStringLiteral("= ") + t;
        if (t.startsWith(Paragraph)) labels.insert(t.left(3));
        texte[i] = t;
    }

    // Normalising: every non-empty line gets a label and marked references.
    for (int i = 0; i <= LetzteZeile; ++i) {
        QString t = texte[i];
        if (t.isEmpty()) continue;
        // A line without label is named by its row. Where another line carries the
        // label of that row, the references name that line: this one then gets its
        // new label at once, which no reference can take over.
        const bool ohneLabel = !t.startsWith(Paragraph);
        const bool zeilenLabelVergeben = labels.contains(fZweistellig(i));
        if (ohneLabel) t = fZweistellig(i) + QLatin1Char(',') + t;
        t.replace(Paragraph, Kreuz);
        if (ohneLabel && zeilenLabelVergeben) t[0] = Paragraph;
        t.replace(QString(Kreuz) + QLatin1Char('a'), QString(Paragraph) + QLatin1Char('a'));
        t.replace(QString(Kreuz) + QLatin1Char('b'), QString(Paragraph) + QLatin1Char('b'));
        ErsetzeSolangeVorhanden(t, QStringLiteral("  "), QStringLiteral(" "));
        ErsetzeSolangeVorhanden(t, QStringLiteral(", "), QStringLiteral(","));
        ErsetzeSolangeVorhanden(t, QStringLiteral(" ,"), QStringLiteral(","));
        ErsetzeSolangeVorhanden(t, QStringLiteral(",,"), QStringLiteral(","));
        if (t.indexOf(QLatin1Char('=')) == 2) t.replace(QStringLiteral("="), QStringLiteral(",= "));
        t.replace(QStringLiteral(","), QStringLiteral(", "));
        auswertung.NeueReihenfolge[i] = t;
    }

    // New numbers: each marked label goes to its row, with every reference to it.
    for (int b = 0; b <= LetzteZeile; ++b) {
        QString& text = auswertung.NeueReihenfolge[b];
        const QString alt = text.left(3);
        const QString neu = fZweistellig(b);
        if (!alt.startsWith(Kreuz)) {
            // A label that an earlier line with the same label passed on: the
            // references went to that line, and this row takes its own number.
            if (alt.startsWith(Paragraph) && alt.size() == 3 && fNurZiffern(alt.mid(1)) && alt != neu)
                text.replace(0, 3, neu);
            continue;
        }
        if (fZahl(alt.mid(1, 2)) > LetzteZeile) {
            QString marke = alt;
            marke.replace(Kreuz, Paragraph);
            MeldeFehler(k, name, 192, QStringLiteral("unbekannte Variable¸ «") + marke + QStringLiteral("»"));
            ergebnis.Rot[static_cast<std::size_t>(b)] = true;
            for (QString& t : auswertung.NeueReihenfolge) t.clear();
            return ergebnis;
        }
        for (int i = 0; i <= LetzteZeile; ++i) auswertung.NeueReihenfolge[i].replace(alt, neu);
    }

    // The texts to write back (the window writes them with the formula boxes' change
    // handling switched off).
    ergebnis.Geschrieben = true;
    for (int i = 0; i <= LetzteZeile; ++i) {
        QString t = fVariablenNummern(auswertung.NeueReihenfolge[i], 0);
        if (!t.isEmpty()) {
            qsizetype d = 0;
            while (1 + d < t.size() && fIstDezimalziffer(t[1 + d])) ++d;
            if (d == 0) d = 1;   // date label "§a", "§b"
            if (t.indexOf(QLatin1Char(',')) != d + 1) t.insert(qMin<qsizetype>(d + 1, t.size()), QLatin1Char(','));
        }
        ErsetzeSolangeVorhanden(t, QStringLiteral(",,"), QStringLiteral(","));
        ErsetzeSolangeVorhanden(t, QStringLiteral(",)"), QStringLiteral(")"));
        ergebnis.Formeln[static_cast<std::size_t>(i)] = t;
        const qsizetype kreuz = t.indexOf(Kreuz);
        if (kreuz >= 0) {
            QString bezug = QString(Paragraph) + t.mid(kreuz + 1, 2);
            MeldeFehler(k, name, 193, QStringLiteral("unbekannte Variable¸ «") + bezug + QStringLiteral("»"));
            ergebnis.Rot[static_cast<std::size_t>(i)] = true;
        }
    }
    return ergebnis;
}

}  // namespace velkor
