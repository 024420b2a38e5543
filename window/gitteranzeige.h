#pragma once
// The window's grid lists as the catalogue shows into them: each call acts on the
// combo box of that index, so the lists raise their events as they always did while
// the catalogue fills them.
#include "catalogue/rasteranzeige.h"
#include "engine/rechenkern.h"
#include "platform/dienste.h"
#include "platform/groessen.h"
#include "platform/steuerelemente.h"

#include <array>
#include <memory>

namespace velkor {

// A list box shows its text left of its arrow button: the text has the box's width
// less this many twips (the button, the frame and the edit line's margins, with a
// pixel or two to spare).
constexpr int KombiTextrand = 450;

// The font size for a list box's caption: from grösse down by whole points while the
// text is wider than the room beside the arrow, but not below boden (where a longer
// text stays cut).
double fKombiSchrift(Dienste& dienste, const QString& text, int breite, double grösse, double boden);

class Gitteranzeige : public Rasteranzeige {
public:
    Gitteranzeige(const std::array<std::unique_ptr<Kombifeld>, RasterFelder>& combo, Dienste& dienste,
                  const Anzeigeeinstellungen& anzeige)
        : combo_(combo), dienste_(dienste), anzeige_(anzeige) {}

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
    Dienste& dienste_;
    const Anzeigeeinstellungen& anzeige_;
};

}  // namespace velkor
