#include "qt/listenmodell.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <system_error>
#include <thread>

namespace velkor {

namespace {

// Items whose estimate lies this close below the widest estimate are measured as the view
// draws them, at most so many different texts: the font's kerning or rounding may make
// one of them the widest.
constexpr qreal Spielraum = 2.0;
constexpr int HöchstensGemessen = 32;
// Characters whose advances are kept in a table; the rarer ones in a hash.
constexpr char16_t ErsterBlock = 0x2200;
// Rows estimated one by one before the others, which are estimated in stretches of so
// many rows by up to so many threads.
constexpr std::size_t ZuerstEinzeln = 512;
constexpr std::size_t ZeilenJeStück = 4096;
constexpr std::size_t HöchstensFäden = 4;

}  // namespace

int Listenmodell::rowCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : zeilen_;
}

QVariant Listenmodell::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid() || index.row() >= zeilen_) return QVariant();
    if (rolle != Qt::DisplayRole && rolle != Qt::EditRole) return QVariant();
    return liste_.List(index.row());
}

void Listenmodell::Folge(Listenschritt schritt, int i) {
    // A list that still waits for items shows none: it is taken whole once they are there.
    if (liste_.NachlieferungAussteht()) return;
    switch (schritt) {
    case Listenschritt::Eingefügt:
        if (zeilen_ != liste_.ListCount() - 1) return;
        // The new item's estimate is taken now, so that opening the list measures only
        // the widest items.
        if (schätzungGültig_) schätzung_.insert(schätzung_.begin() + i, static_cast<float>(fSchätzung(i)));
        gemessen_ = false;
        beginInsertRows(QModelIndex(), i, i);
        ++zeilen_;
        endInsertRows();
        break;
    case Listenschritt::Entfernt:
        if (zeilen_ != liste_.ListCount() + 1) return;
        if (schätzungGültig_) schätzung_.erase(schätzung_.begin() + i);
        gemessen_ = false;
        beginRemoveRows(QModelIndex(), i, i);
        --zeilen_;
        endRemoveRows();
        break;
    case Listenschritt::Geändert:
        if (i >= zeilen_) return;
        if (schätzungGültig_) schätzung_[static_cast<std::size_t>(i)] = static_cast<float>(fSchätzung(i));
        gemessen_ = false;
        emit dataChanged(index(i), index(i), {Qt::DisplayRole, Qt::EditRole});
        break;
    case Listenschritt::Geleert:
        if (zeilen_ == 0) return;
        schätzung_.clear();
        gemessen_ = false;
        beginRemoveRows(QModelIndex(), 0, zeilen_ - 1);
        zeilen_ = 0;
        endRemoveRows();
        break;
    }
}

void Listenmodell::Bereite() {
    if (!liste_.NachlieferungAussteht()) return;
    liste_.Liefere();
    if (zeilen_ != liste_.ListCount()) Übernimm();
}

void Listenmodell::Übernimm() {
    beginResetModel();
    zeilen_ = liste_.ListCount();
    Verwirf();
    endResetModel();
}

void Listenmodell::Verwirf() {
    schätzung_.clear();
    schätzungGültig_ = false;
    gemessen_ = false;
}

qreal Listenmodell::fVorschub(char16_t z) {
    // Kept as minus infinity for a character the font lacks, so that any sum holding it
    // stays negative.
    const auto miss = [this](char16_t zeichen) {
        const QChar c(zeichen);
        if (!schriftdatei_) schriftdatei_ = std::make_unique<QRawFont>(QRawFont::fromFont(schrift_));
        if (!c.isPrint() || c.isSurrogate() || !schriftdatei_->supportsCharacter(c))
            return -std::numeric_limits<qreal>::infinity();
        return QFontMetricsF(schrift_).horizontalAdvance(c);
    };
    qreal v;
    if (z < ErsterBlock) {
        if (vorschub_.empty()) LegeTafelAn();
        qreal& eintrag = vorschub_[z];
        if (std::isnan(eintrag)) eintrag = miss(z);
        v = eintrag;
    } else {
        auto it = vorschubSelten_.constFind(z);
        if (it == vorschubSelten_.constEnd()) it = vorschubSelten_.insert(z, miss(z));
        v = *it;
    }
    return v < 0 ? Fremd : v;
}

void Listenmodell::LegeTafelAn() {
    // Places beyond the block: every character beyond it reads the first of them, which
    // stays unknown. Two, not one, so that the table is filled two places at a time.
    vorschub_.assign(ErsterBlock + 2, std::numeric_limits<qreal>::quiet_NaN());
}

qreal Listenmodell::fTafelsumme(QStringView text) const {
    // Four sums side by side, so that an addition need not wait for the one before; the
    // advances are whole 64ths of a pixel, so the order of the additions does not change
    // the sum. A character beyond the table reads its first place beyond, which stays NaN.
    const qreal* tafel = vorschub_.data();
    const char16_t* zeichen = text.utf16();
    const qsizetype n = text.size();
    const auto vorschub = [tafel](char16_t c) { return tafel[std::min<char16_t>(c, ErsterBlock)]; };
    qreal s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    qsizetype k = 0;
    for (; k + 4 <= n; k += 4) {
        s0 += vorschub(zeichen[k]);
        s1 += vorschub(zeichen[k + 1]);
        s2 += vorschub(zeichen[k + 2]);
        s3 += vorschub(zeichen[k + 3]);
    }
    for (; k < n; ++k) s0 += vorschub(zeichen[k]);
    return (s0 + s1) + (s2 + s3);
}

qreal Listenmodell::fSchätzung(int i) {
    const QStringView text = liste_.ListAnsicht(i);
    if (text.isEmpty()) return Leer;
    if (vorschub_.empty()) LegeTafelAn();
    qreal summe = fTafelsumme(text);
    if (summe >= 0) return summe;
    // A character not asked yet, or one the font lacks: the characters one by one.
    summe = 0;
    for (const QChar z : text) {
        const qreal v = fVorschub(z.unicode());
        if (v < 0) return Fremd;
        summe += v;
    }
    return summe;
}

Listenmodell::Sichtung Listenmodell::fSichte(std::size_t von, std::size_t bis, std::size_t schätzenAb) {
    for (std::size_t i = std::max(von, schätzenAb); i < bis; ++i) {
        const QStringView text = liste_.ListAnsicht(static_cast<int>(i));
        schätzung_[i] = static_cast<float>(text.isEmpty() ? Leer : fTafelsumme(text));
    }
    Sichtung sicht;
    for (std::size_t i = von; i < bis; ++i) Ordne(sicht, static_cast<int>(i));
    return sicht;
}

void Listenmodell::Ordne(Sichtung& sicht, int i) const {
    const float s = schätzung_[static_cast<std::size_t>(i)];
    if (s >= 0) {
        if (s < sicht.grösste - Spielraum) return;
        sicht.breiteste.push_back(i);
        if (s > sicht.grösste) {
            sicht.grösste = s;
            // Rows now left behind by more than the margin are dropped once they would
            // hold up the look.
            if (sicht.breiteste.size() > 4 * HöchstensGemessen)
                std::erase_if(sicht.breiteste, [&](int k) { return schätzung_[static_cast<std::size_t>(k)] < s - Spielraum; });
        }
    } else if (s == Leer) {
        sicht.leere.push_back(i);
    } else if (s == Fremd) {
        sicht.fremde.push_back(i);
    } else {
        sicht.offen.push_back(i);
    }
}

Listenmodell::Sichtung Listenmodell::fSichteAlle() {
    const auto n = static_cast<std::size_t>(zeilen_);
    // Rows from here on are estimated in the stretches.
    std::size_t schätzenAb = n;
    if (!schätzungGültig_) {
        schätzung_.resize(n);
        if (vorschub_.empty()) LegeTafelAn();
        // The first rows one by one: they put the characters the list uses into the table.
        schätzenAb = std::min(n, ZuerstEinzeln);
        for (std::size_t i = 0; i < schätzenAb; ++i) schätzung_[i] = static_cast<float>(fSchätzung(static_cast<int>(i)));
    }
    // The rows in stretches, taken one after the other by as many threads as help: a long
    // list in several, while nothing else touches the table or the items. A thread that
    // starts late takes fewer stretches.
    const std::size_t stücke = (n + ZeilenJeStück - 1) / ZeilenJeStück;
    std::vector<Sichtung> sichten(stücke);
    std::atomic<std::size_t> nächstes = 0;
    const auto sichte = [&] {
        for (std::size_t k; (k = nächstes.fetch_add(1)) < stücke;)
            sichten[k] = fSichte(k * ZeilenJeStück, std::min(n, (k + 1) * ZeilenJeStück), schätzenAb);
    };
    {
        const std::size_t fäden =
            std::clamp<std::size_t>(std::min<std::size_t>(std::thread::hardware_concurrency(), stücke / 2), 1, HöchstensFäden);
        std::vector<std::jthread> helfer;
        for (std::size_t f = 1; f < fäden; ++f) {
            try {
                helfer.emplace_back(sichte);
            } catch (const std::system_error&) {
                break;   // no more threads to be had: the others take the stretches
            }
        }
        sichte();
    }
    schätzungGültig_ = true;

    // The stretches' findings together, in the order of the rows; then the rows the table
    // could not estimate, one by one.
    Sichtung alle;
    std::vector<int> offen;
    for (Sichtung& sicht : sichten) {
        alle.grösste = std::max(alle.grösste, sicht.grösste);
        alle.breiteste.insert(alle.breiteste.end(), sicht.breiteste.begin(), sicht.breiteste.end());
        alle.leere.insert(alle.leere.end(), sicht.leere.begin(), sicht.leere.end());
        alle.fremde.insert(alle.fremde.end(), sicht.fremde.begin(), sicht.fremde.end());
        offen.insert(offen.end(), sicht.offen.begin(), sicht.offen.end());
    }
    for (int i : offen) {
        schätzung_[static_cast<std::size_t>(i)] = static_cast<float>(fSchätzung(i));
        Ordne(alle, i);
    }
    std::erase_if(alle.breiteste,
                  [&](int k) { return schätzung_[static_cast<std::size_t>(k)] < alle.grösste - Spielraum; });
    // The widest first; rows of one estimate in their order.
    std::sort(alle.breiteste.begin(), alle.breiteste.end(), [this](int a, int b) {
        const float sa = schätzung_[static_cast<std::size_t>(a)], sb = schätzung_[static_cast<std::size_t>(b)];
        return sa != sb ? sa > sb : a < b;
    });
    std::sort(alle.fremde.begin(), alle.fremde.end());
    std::sort(alle.leere.begin(), alle.leere.end());
    return alle;
}

int Listenmodell::Breite(const QAbstractItemView& ansicht, bool& neuGemessen) {
    neuGemessen = false;
    if (ansicht.font() != schrift_) {
        schrift_ = ansicht.font();
        vorschub_.clear();
        vorschubSelten_.clear();
        schriftdatei_.reset();
        Verwirf();
    }
    if (gemessen_) return zeile_.width();
    const Sichtung sicht = fSichteAlle();

    // The rows the view must measure: those it draws in another way, one empty row, and
    // the widest few different texts.
    std::vector<int> messen = sicht.fremde;
    if (!sicht.leere.empty()) messen.push_back(sicht.leere.front());
    QSet<QStringView> verschieden;
    for (int i : sicht.breiteste) {
        const QStringView text = liste_.ListAnsicht(i);
        if (verschieden.contains(text)) continue;
        verschieden.insert(text);
        messen.push_back(i);
        if (verschieden.size() >= HöchstensGemessen) break;
    }

    int breite = 0;
    int höhe = 0;
    std::vector<std::pair<int, int>> fremde;
    for (int i : messen) {
        const QSize grösse = ansicht.sizeHintForIndex(index(i));
        breite = std::max(breite, grösse.width());
        const qreal s = schätzung_[static_cast<std::size_t>(i)];
        if (s == Leer) leerZeile_ = grösse;
        else if (s == Fremd) fremde.emplace_back(i, grösse.height());
        else höhe = grösse.height();
    }
    // Without a row of plain text the rows take the height of an empty or a measured one.
    if (höhe == 0) höhe = !sicht.leere.empty() ? leerZeile_.height() : fremde.empty() ? 0 : fremde.front().second;
    zeile_ = QSize(breite, höhe);
    andereHöhen_.clear();
    for (const auto& [i, h] : fremde)
        if (h != höhe) andereHöhen_.emplace_back(i, h);
    if (leerZeile_.height() != höhe)
        for (int i : sicht.leere) andereHöhen_.emplace_back(i, leerZeile_.height());
    gemessen_ = true;
    neuGemessen = true;
    return breite;
}

}  // namespace velkor
