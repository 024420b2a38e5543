#pragma once
// Forty-three lists of a grid that a catalogue without a window shows into, each a
// combo box of the control layer as in the window.
#include "catalogue/rasteranzeige.h"
#include "platform/groessen.h"
#include "platform/steuerelemente.h"

#include <array>
#include <memory>

namespace velkor {

class Rasterlisten : public Rasteranzeige {
public:
    Rasterlisten() {
        for (int i = 0; i < RasterFelder; ++i)
            listen[static_cast<std::size_t>(i)] = std::make_unique<Kombifeld>(QStringLiteral("Combo"), i);
    }

    void RasterEintrag(int liste, const QString& text) override { Liste(liste).AddItem(text); }
    void RasterEintragAus(int liste, QStringView text) override { Liste(liste).AddItemAus(text); }
    void RasterEintragAus(int liste, const QString& quelle, qsizetype anfang, qsizetype länge) override {
        Liste(liste).AddItemAus(quelle, anfang, länge);
    }
    void RasterZeigeErstenEintrag(int liste) override {
        Kombifeld& l = Liste(liste);
        if (l.ListCount() > 0 && !l.TextIstEintrag(0)) l.SetText(l.List(0));
    }
    void RasterHebeAuswahlAuf(int liste) override { Liste(liste).HebeAuswahlAuf(); }
    void RasterLeere(int liste) override { Liste(liste).Clear(); }

    Kombifeld& Liste(int liste) const { return *listen[static_cast<std::size_t>(liste)]; }
    Kombifeld* operator[](int liste) const { return &Liste(liste); }

    std::array<std::unique_ptr<Kombifeld>, RasterFelder> listen;
};

}  // namespace velkor
