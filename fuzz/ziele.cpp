#include "fuzz/ziele.h"

namespace velkor::fuzz {

void Fuzzlauf::Prüfe(bool gilt, const QString& was, const QByteArray& eingabe) {
    if (gilt) return;
    // The input as C text, so that the finding can be read where it is reported.
    befund_(was.toStdString() + "\n  Eingabe: \"" + eingabe.toPercentEncoding(" !#$&'()*+,/:;=?@[]<>{}^|~\"").toStdString() +
            "\"");
}

const std::vector<Ziel>& Ziele() {
    static const std::vector<Ziel> alle = {
        {"zeile", Zeile},         {"meldungen", Meldungen}, {"tabelle", Tabelle},
        {"modell", Modell},       {"einstellungen", Einstellungen},
        {"protokoll", Protokoll}, {"zeitstempel", Zeitstempel},
        {"kursdatei", Kursdatei}, {"bilanzo", Bilanzo},     {"tabulin", Tabulin},
        {"kursseite", Kursseite},
    };
    return alle;
}

const Ziel* fZiel(const QString& name) {
    for (const Ziel& z : Ziele())
        if (name == QLatin1String(z.name)) return &z;
    return nullptr;
}

}  // namespace velkor::fuzz
