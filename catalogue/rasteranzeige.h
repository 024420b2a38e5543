#pragma once
// What the catalogue shows in the grid lists of a window (lists 0 to 41, numbered as
// fnCombo numbers them). The window implements it; the catalogue only tells it what to
// show and never asks it for anything: the lists' items are built here and handed over
// one by one, in the order in which they are read.
#include <QString>
#include <QStringView>

#include <functional>

namespace velkor {

class Rasteranzeige {
public:
    virtual ~Rasteranzeige() = default;
    // Appends an item to the list.
    virtual void RasterEintrag(int liste, const QString& text) = 0;
    // Appends a copy of the text as an item.
    virtual void RasterEintragAus(int liste, QStringView text) = 0;
    // Appends the part of quelle from anfang on, länge characters long, sharing quelle's
    // characters where the list can.
    virtual void RasterEintragAus(int liste, const QString& quelle, qsizetype anfang, qsizetype länge) = 0;
    // The list shows its first item as its text (a text change, no selection) unless it
    // shows it already; nothing for an empty list.
    virtual void RasterZeigeErstenEintrag(int liste) = 0;
    // The list's selection is lifted (its items stay).
    virtual void RasterHebeAuswahlAuf(int liste) = 0;
    // The list is emptied; items announced by RasterNachlieferung no longer come.
    virtual void RasterLeere(int liste) = 0;
    // The list's further items come later: lieferung appends them (through this
    // interface) when the list is first asked for its items, behind those it holds
    // then. A grid that cannot wait takes them at once.
    virtual void RasterNachlieferung(int liste, std::function<void()> lieferung) {
        (void)liste;
        lieferung();
    }
};

}  // namespace velkor
