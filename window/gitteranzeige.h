#pragma once
// The window's grid lists as the catalogue shows into them: each call acts on the
// combo box of that index, so the lists raise their events as they always did while
// the catalogue fills them.
#include "catalogue/rasteranzeige.h"
#include "platform/groessen.h"
#include "platform/steuerelemente.h"

#include <array>
#include <memory>

namespace velkor {

class Gitteranzeige : public Rasteranzeige {
public:
    explicit Gitteranzeige(const std::array<std::unique_ptr<Kombifeld>, RasterFelder>& combo) : combo_(combo) {}

    void RasterEintrag(int liste, const QString& text) override { Liste(liste).AddItem(text); }
    void RasterEintragAus(int liste, QStringView text) override { Liste(liste).AddItemAus(text); }
    void RasterEintragAus(int liste, const QString& quelle, qsizetype anfang, qsizetype länge) override {
        Liste(liste).AddItemAus(quelle, anfang, länge);
    }
    void RasterZeigeErstenEintrag(int liste) override;
    void RasterHebeAuswahlAuf(int liste) override { Liste(liste).HebeAuswahlAuf(); }
    void RasterLeere(int liste) override { Liste(liste).Clear(); }
    // The combo box asks for them when it is opened, read or changed.
    void RasterNachlieferung(int liste, std::function<void()> lieferung) override {
        Liste(liste).SetNachlieferung(std::move(lieferung));
    }

private:
    Kombifeld& Liste(int liste) const { return *combo_[static_cast<std::size_t>(liste)]; }

    const std::array<std::unique_ptr<Kombifeld>, RasterFelder>& combo_;
};

}  // namespace velkor
