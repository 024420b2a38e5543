#include "testhilfe/skriptdienste.h"
#include <cmath>

namespace velkor {

void SkriptDienste::Meldung(const QString& text, const QString& titel) {
    Meldungen << text;
    Titel << titel;
}

bool SkriptDienste::Frage(const QString& text, const QString& titel) {
    Meldungen << text;
    Titel << titel;
    if (FrageAntworten.empty()) return false;
    bool a = FrageAntworten.front();
    FrageAntworten.pop_front();
    return a;
}

QString SkriptDienste::Eingabe(const QString& aufforderung, const QString&, const QString&) {
    Eingabeaufforderungen << aufforderung;
    if (EingabeAntworten.empty()) return QString();
    QString a = EingabeAntworten.front();
    EingabeAntworten.pop_front();
    return a;
}

bool SkriptDienste::StarteProgramm(const QString& programm, const QStringList& argumente,
                                   const QString& arbeitsordner, Fensterart art) {
    Starts.append({programm, argumente, arbeitsordner, art});
    return StartGelingt;
}

int SkriptDienste::Textbreite(const QString& text, double punktgrösse, bool fett) {
    double f = ZeichenbreiteFaktor * (fett ? 1.1 : 1.0);
    return static_cast<int>(std::lround(text.size() * punktgrösse * f));
}

}  // namespace velkor
