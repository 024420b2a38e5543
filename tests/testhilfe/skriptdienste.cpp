/*
 * Records each dialog and program start, and answers dialogs from the queues. A box or input
 * prompt counts as open while it delivers pending program ends, then takes its queued answer. A
 * watched start queues its scripted end only when Programmausgang is set, and each end is handed
 * out once.
 */
#include "testhilfe/skriptdienste.h"
#include <cmath>

namespace velkor {

void SkriptDienste::ZeigeBox(const QString& text, const QString& titel) {
    // offeneBoxen_ is above zero only while another box is delivering ends, so a box that an end
    // handler opens lands in Übereinander.
    if (offeneBoxen_ > 0) Übereinander << text;
    Meldungen << text;
    Titel << titel;
    ++offeneBoxen_;
    LiefereProgrammenden();
    --offeneBoxen_;
}

void SkriptDienste::Meldung(const QString& text, const QString& titel) { ZeigeBox(text, titel); }

bool SkriptDienste::Frage(const QString& text, const QString& titel) {
    ZeigeBox(text, titel);
    // With an empty queue the answer is No.
    if (FrageAntworten.empty()) return false;
    bool a = FrageAntworten.front();
    FrageAntworten.pop_front();
    return a;
}

QString SkriptDienste::Eingabe(const QString& aufforderung, const QString&, const QString&) {
    if (offeneBoxen_ > 0) Übereinander << aufforderung;
    Eingabeaufforderungen << aufforderung;
    ++offeneBoxen_;
    LiefereProgrammenden();
    --offeneBoxen_;
    if (EingabeAntworten.empty()) return QString();
    QString a = EingabeAntworten.front();
    EingabeAntworten.pop_front();
    return a;
}

bool SkriptDienste::StarteProgramm(const QString& programm, const QStringList& argumente,
                                   const QString& arbeitsordner, Fensterart art) {
    Starts.append({programm, argumente, arbeitsordner, art, {}});
    return StartGelingt;
}

bool SkriptDienste::StarteUndBeobachte(const QString& programm, const QStringList& argumente,
                                       const QString& arbeitsordner, Fensterart art, Programmende beiEnde) {
    // A failed start keeps no callback, so BeendeProgramm on its record does nothing.
    Starts.append({programm, argumente, arbeitsordner, art, StartGelingt ? std::move(beiEnde) : Programmende()});
    // Starts.size() - 1 is the index of the record just appended.
    if (StartGelingt && Programmausgang) offeneEnden_.emplace_back(Starts.size() - 1, *Programmausgang);
    return StartGelingt;
}

void SkriptDienste::BeendeProgramm(qsizetype i, bool gelungen) {
    // Once only, like a real end; the record keeps the start.
    Programmende ende = std::move(Starts[i].beiEnde);
    // A moved-from std::function is in an unspecified state; nulling it makes a second
    // BeendeProgramm a no-op.
    Starts[i].beiEnde = nullptr;
    if (ende) ende(gelungen);
}

void SkriptDienste::LiefereProgrammenden() {
    // An end handler may start new watched programs, and this loop delivers their ends as well.
    while (!offeneEnden_.empty()) {
        const auto [i, gelungen] = offeneEnden_.front();
        offeneEnden_.pop_front();
        BeendeProgramm(i, gelungen);
    }
}

int SkriptDienste::Textbreite(const QString& text, double punktgrösse, bool fett) {
    // For example, "abc" at 10 pt with factor 10 gives 3 × 10 × 10 = 300; bold gives 330.
    double f = ZeichenbreiteFaktor * (fett ? 1.1 : 1.0);
    return static_cast<int>(std::lround(text.size() * punktgrösse * f));
}

}  // namespace velkor
