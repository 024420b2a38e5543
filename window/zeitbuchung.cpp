// Project time booking: the present moment into §a or §b, the span §a to §b booked
// for a project in the time-stamp file, and the booked hours summed per project and
// period into the search line.
#include "catalogue/melder.h"
#include "engine/datumsfunktion.h"
#include "platform/textdatei.h"
#include "platform/zahltext.h"
#include "window/datumsrechnung.h"
#include "window/velka.h"
#include "window/zeitstempeldatei.h"

#include <array>
#include <optional>

namespace velkor {

namespace {

constexpr int RuheEintrag = 60;   // the booking list's resting item

QString fZeitstempeldatei(const Velka& v) {
    return fPfad(v.kern.Programmordner, QStringLiteral("VELKOR_Zeitstempel.txt"));
}

// A refused booking: an information, not counted as an error.
void Ignoriert(Velka& v, int nummer, const QString& grund) {
    MeldeFehler(v.kern, QStringLiteral("™TasteZeitstempel_Click"), nummer,
                QStringLiteral("Zeitstempel, Taste ignoriert: ") + grund);
}

// The stamp of a line of the time-stamp file: the text after its first marker letter.
std::optional<double> fStempel(const QString& zeile, QChar marke) {
    const int i = zeile.indexOf(marke);
    if (i < 0) return std::nullopt;
    return fDatumswert(zeile.mid(i + 1));
}

void ZeigeImSuchfeld(Velka& v, const QString& text) {
    v.Combo[Suchzeilenfeld]->SetText(text);
    v.Combo[Suchzeilenfeld]->AddItem(text);
}

}  // namespace

void Velka::FülleBuchungsliste() {
    const QStringList perioden{QStringLiteral("Heute"),        QStringLiteral("Diese Woche"),
                               QStringLiteral("Diesen Monat"), QStringLiteral("Dieses Jahr"),
                               QStringLiteral("Periode §a bis §b"), QStringLiteral("Gesamtzeit")};
    ComboProjektZeitstempel.Clear();
    for (int p = 0; p <= 9; ++p) {
        const QString vorsatz = p == 0 ? QString() : QStringLiteral("P%1: ").arg(p);
        for (const QString& periode : perioden) ComboProjektZeitstempel.AddItem(vorsatz + periode);
    }
    ComboProjektZeitstempel.AddItem(QStringLiteral("Projekt-No: Periode"));
    ComboProjektZeitstempel.SetListIndex(0);
}

void Velka::TasteStart_Click() {
    TextboxDatum_a.SetText(fDatumstextVon(kern.dienste.Jetzt()));
    TextBoxdatum_a_KeyDown(TasteEnter, 0);
}

void Velka::TasteStop_Click() {
    TextboxDatum_b.SetText(fDatumstextVon(kern.dienste.Jetzt()));
    TextBoxdatum_b_KeyDown(TasteEnter, 0);
    const auto a = fDatumswert(TextboxDatum_a.Text());
    const auto b = fDatumswert(TextboxDatum_b.Text());
    if (!a || !b) return;   // no span without two readable stamps
    const double sekunden = fRundeGerade((*b - *a) * SekundenProTag);
    ZeigeImSuchfeld(*this, QStringLiteral(" §b - §a Zeitdauer (") + TextboxDatum_b.Text() +
                               QStringLiteral(" - ") + TextboxDatum_a.Text() + QStringLiteral(") = ") +
                               fZahlText(sekunden) + QStringLiteral(" s"));
}

void Velka::TasteZeitstempel_Click() {
    // A booking is an action of its own: messages of an earlier computation do not
    // keep its refusals from being shown.
    kern.melder.FehlerAnzahl = 0;
    kern.melder.GelesenerText.clear();

    const QString textA = TextboxDatum_a.Text();
    const QString textB = TextboxDatum_b.Text();
    const auto a = fDatumswert(textA);
    const auto b = fDatumswert(textB);
    if (TextboxDatum_a.BackColor() != FarbeWeiss || TextboxDatum_b.BackColor() != FarbeWeiss || !a || !b) {
        Ignoriert(*this, 307, QStringLiteral("§a oder §b undefiniert"));
        return;
    }
    if (*a >= *b) {
        Ignoriert(*this, 305, QStringLiteral("§b - §a <= 0"));
        return;
    }
    if (textA.left(10) != textB.left(10)) {
        Ignoriert(*this, 304, QStringLiteral("Mehrtages Zeitstempel"));
        return;
    }

    const int index = ComboProjektZeitstempel.ListIndex();
    const int projekt = (index >= 0 && index < RuheEintrag) ? index / 6 : BuchungsProjekt;
    const QString p = QString::number(projekt);
    // Both lines in one append, so that no booking is left without its end; the
    // order is checked against the file as it is at that moment.
    const Anhangsantwort antwort = HängeBuchungAn(fZeitstempeldatei(*this), p + QStringLiteral("A ") + textA,
                                                  p + QStringLiteral("B ") + textB, *a);
    if (antwort.art == Anhangsantwort::Art::Unschreibbar)
        MeldeSchreibfehler(kern, QStringLiteral("VELKOR_Zeitstempel.txt"));
    else if (antwort.grund == BuchungUndefiniert)
        Ignoriert(*this, 307, QStringLiteral("§a oder §b undefiniert"));
    else if (antwort.grund == BuchungNichtChronologisch)
        Ignoriert(*this, 306, QStringLiteral("Nicht chronologisch, ev. wiederholt"));
}

void Velka::ComboProjektZeitstempel_Click() {
    const int index = ComboProjektZeitstempel.ListIndex();
    if (index < 0 || index >= RuheEintrag) return;
    const int periode = index % 6 + 1;
    const int projekt = index / 6;
    BuchungsProjekt = projekt;

    const QString pfad = fZeitstempeldatei(*this);
    ErzeugeWennFehlt(pfad);
    const QStringList zeilen = LiesTextdatei(pfad).value_or(QStringList());

    const QDateTime jetzt = kern.dienste.Jetzt();
    const QDate heute = jetzt.date();
    const QDate dieseWoche = fWochenbeginn(heute);
    const auto periodeA = fDatumswert(TextboxDatum_a.Text());
    const auto periodeB = fDatumswert(TextboxDatum_b.Text());

    // summen[k][p]: hours of period k (1 to 6) and project p; project 0 holds all.
    std::array<std::array<double, 10>, 7> summen{};
    for (int i = 0; i + 1 < zeilen.size(); ++i) {
        const QString& startzeile = zeilen[i];
        const QString& endzeile = zeilen[i + 1];
        // A start line without its end line is passed over; the next line starts afresh.
        if (!fIstStempelzeile(startzeile, u'A') || !fIstStempelzeile(endzeile, u'B')) continue;
        ++i;
        const auto start = fStempel(startzeile, u'A');
        const auto ende = fStempel(endzeile, u'B');
        if (!start || !ende) continue;
        const int p = endzeile[0].digitValue();
        const double stunden = (*ende - *start) * SekundenProTag / 3600;
        const QDate tag = fTagVon(*start);

        std::array<bool, 7> gehörtZu{};
        gehörtZu[1] = tag == heute;
        // The week is told by its first day: its days of the old year count too.
        gehörtZu[2] = fWochenbeginn(tag) == dieseWoche;
        gehörtZu[3] = tag.month() == heute.month() && tag.year() == heute.year();
        gehörtZu[4] = tag.year() == heute.year();
        gehörtZu[5] = periodeA && periodeB && *start >= *periodeA && *ende <= *periodeB;
        gehörtZu[6] = true;
        for (int k = 1; k <= 6; ++k) {
            if (!gehörtZu[k]) continue;
            summen[k][p] += stunden;
            if (p != 0) summen[k][0] += stunden;
        }
    }

    const QString text = ComboProjektZeitstempel.List(periode - 1) + QStringLiteral(", Total") +
                         (projekt != 0 ? QStringLiteral(" (Projekt P%1) = ").arg(projekt)
                                       : QStringLiteral(" = ")) +
                         fZahlText(fRundeGerade(summen[periode][projekt], 4)) + QStringLiteral(" h");
    ZeigeImSuchfeld(*this, text);
    if (ComboProjektZeitstempel.ListCount() > RuheEintrag) ComboProjektZeitstempel.SetListIndex(RuheEintrag);
}

}  // namespace velkor
