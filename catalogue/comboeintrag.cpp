#include "catalogue/comboeintrag.h"

#include "catalogue/positionscode.h"
#include "platform/zahltext.h"

namespace velkor {

void ComboEintrag(Katalogkern& k, const QString& titel, const QString& combopos) {
    QString text = titel;
    text.remove(QLatin1Char('|'));
    // Looked for before it is replaced: most entries have none, and the search is cheap.
    if (text.contains(QStringLiteral("chr(58)"))) text.replace(QStringLiteral("chr(58)"), QStringLiteral(":"));
    const int i = fnCombo(k, combopos);
    if (i < 0) return;   // announced; there is no list to add to
    Kombifeld* liste = k.Combo[static_cast<std::size_t>(i)];
    if (liste) liste->AddItem(text);
    ++k.listen.EintragZähler;
    if (k.listen.EintragZähler % 5 == 0 && liste)
        liste->AddItem(QStringLiteral("Zeile ") + QString::number(k.listen.EintragZähler) + QLatin1Char(';'));
    ZeigeErstenEintrag(liste);
}

void ZeigeErstenEintrag(Kombifeld* liste) {
    if (liste && liste->ListCount() > 0) liste->SetText(liste->List(0));
}

void ComboKopf(Katalogkern& k, const QString& code, const QString& eintrag) {
    k.listen.ComboposAktuell = code;
    if (code.isEmpty()) return;
    const int i = fnCombo(k, code);
    if (i < 0) return;
    if (Kombifeld* liste = k.Combo[static_cast<std::size_t>(i)]) liste->AddItem(eintrag);
    k.listen.EintragZähler = 0;
}

QString fKommasZuLeerzeichen(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char(' '));
    ErsetzeSolangeVorhanden(t, QStringLiteral("  "), QStringLiteral(" "));
    return t;
}

}  // namespace velkor
