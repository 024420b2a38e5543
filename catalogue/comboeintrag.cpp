#include "catalogue/comboeintrag.h"

#include "catalogue/positionscode.h"
#include "platform/zahltext.h"

namespace velkor {

namespace {

// The marker item "Zeile n;", written in one piece into zeichen (room for 20): there is
// one for every five entries.
QStringView fZeilenmarke(int n, char16_t* zeichen) {
    char ziffern[12];
    int stellen = 0;
    for (unsigned rest = static_cast<unsigned>(n); rest != 0 || stellen == 0; rest /= 10)
        ziffern[stellen++] = static_cast<char>('0' + rest % 10);
    char16_t* z = zeichen;
    for (char c : {'Z', 'e', 'i', 'l', 'e', ' '}) *z++ = static_cast<char16_t>(c);
    while (stellen > 0) *z++ = static_cast<char16_t>(ziffern[--stellen]);
    *z++ = u';';
    return QStringView(zeichen, z - zeichen);
}

}  // namespace

void ComboEintrag(Katalogkern& k, const QString& titel, const QString& combopos) {
    QString text = titel;
    text.remove(QLatin1Char('|'));
    if (text.contains(QLatin1Char('('))) text.replace(QStringLiteral("chr(58)"), QStringLiteral(":"));
    const int i = fnCombo(k, combopos);
    if (i < 0) return;   // announced; there is no list to add to
    ComboEintragIn(k, i, text);
}

namespace {

// Counts the entry just added to the list and, after every fifth, adds its marker item.
void ZähleEintrag(Katalogkern& k, int liste, bool zeigen) {
    ++k.listen.EintragZähler;
    if (k.listen.EintragZähler % 5 == 0 && k.raster) {
        char16_t zeichen[20];
        k.raster->RasterEintragAus(liste, fZeilenmarke(k.listen.EintragZähler, zeichen));
    }
    if (zeigen) ZeigeErstenEintrag(k, liste);
}

}  // namespace

void ComboEintragIn(Katalogkern& k, int liste, const QString& text, bool zeigen) {
    if (k.raster) k.raster->RasterEintrag(liste, text);
    ZähleEintrag(k, liste, zeigen);
}

void ComboEintragIn(Katalogkern& k, int liste, const QString& quelle, qsizetype anfang, qsizetype länge,
                    bool zeigen) {
    if (k.raster) k.raster->RasterEintragAus(liste, quelle, anfang, länge);
    ZähleEintrag(k, liste, zeigen);
}

void ZeigeErstenEintrag(Katalogkern& k, int liste) {
    if (k.raster && liste >= 0) k.raster->RasterZeigeErstenEintrag(liste);
}

void ComboKopf(Katalogkern& k, const QString& code, const QString& eintrag) {
    k.listen.ComboposAktuell = code;
    if (code.isEmpty()) return;
    const int i = fnCombo(k, code);
    if (i < 0) return;
    if (k.raster) k.raster->RasterEintrag(i, eintrag);
    k.listen.EintragZähler = 0;
}

QString fKommasZuLeerzeichen(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char(' '));
    ErsetzeSolangeVorhanden(t, QStringLiteral("  "), QStringLiteral(" "));
    return t;
}

}  // namespace velkor
