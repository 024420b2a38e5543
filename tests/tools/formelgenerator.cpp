#include "tools/formelgenerator.h"

#include <array>

namespace velkor {

namespace {

// A linear congruential sequence (64 bits, the multiplier and increment of Knuth's
// MMIX) and the upper bits as numbers: the same on every platform.
class Zufall {
public:
    explicit Zufall(quint64 saat) : z_(saat) {}
    quint32 Zahl() {
        z_ = z_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<quint32>(z_ >> 33);
    }
    // 0 to n - 1.
    int Bis(int n) { return static_cast<int>(Zahl() % static_cast<quint32>(n)); }
    bool Prozent(int p) { return Bis(100) < p; }
    template <typename T, std::size_t N>
    const T& Eins(const std::array<T, N>& a) { return a[static_cast<std::size_t>(Bis(static_cast<int>(N)))]; }

private:
    quint64 z_;
};

QString u8(const char* s) { return QString::fromUtf8(s); }

// Builds a text from parts left to right. The parts draw random numbers, and "<<"
// evaluates its operands in order where "+" would leave the order open.
class T {
public:
    T& operator<<(const QString& teil) { text_ += teil; return *this; }
    T& operator<<(const char* teil) { text_ += QString::fromUtf8(teil); return *this; }
    operator QString() const { return text_; }
private:
    QString text_;
};

// Units of one kind, each usable in a sum with the others.
struct Art {
    const char* name;          // title word of a line
    std::array<const char*, 6> einheiten;
};

const std::array<Art, 14> Arten{{
    {"Strecke", {"m", "km", "cm", "mm", "µm", "feet"}},
    {"Zeit", {"s", "ms", "min", "h", "d", "µs"}},
    {"Masse", {"kg", "g", "mg", "t", "kg", "g"}},
    {"Kraft", {"N", "kN", "MN", "mN", "N", "kN"}},
    {"Energie", {"J", "kJ", "MJ", "kWh", "eV", "cal"}},
    {"Leistung", {"W", "kW", "MW", "mW", "W", "kW"}},
    {"Druck", {"Pa", "kPa", "hPa", "bar", "mbar", "MPa"}},
    {"Spannung", {"V", "mV", "kV", "V", "mV", "kV"}},
    {"Strom", {"A", "mA", "µA", "kA", "A", "mA"}},
    {"Frequenz", {"Hz", "kHz", "MHz", "GHz", "Hz", "kHz"}},
    {"Volumen", {"L", "mL", "m^3", "cm^3", "dL", "L"}},
    {"Fläche", {"m^2", "km^2", "cm^2", "mm^2", "a", "ha"}},
    {"Tempo", {"m/s", "km/h", "m/s", "km/h", "mm/s", "m/min"}},
    {"Widerstand", {"E", "kE", "ME", "mE", "E", "kE"}},
}};

const std::array<const char*, 12> Funktionen1{"sin", "cos", "tan", "ln", "log", "exp",
                                              "abs", "sgn", "int", "fix", "arctan", "sinh"};
const std::array<const char*, 10> Konstanten{"pi", "c_o", "g_er", "G_o", "q_el", "h_P",
                                             "k_B", "N_A", "m_el", "R_m"};
const std::array<const char*, 6> Vergleiche{" › ", " ‹ ", " = ", " ›= ", " ‹= ", " ‹› "};
const std::array<const char*, 4> Wortvergleiche{" .GT. ", " .LT. ", " .EQ. ", " .NE. "};

QString fGanz(int n) { return QString::number(n); }

// A number as a user types it: whole, decimal, with exponent.
QString fZahl(Zufall& z) {
    switch (z.Bis(6)) {
    case 0: return fGanz(1 + z.Bis(9));
    case 1: return fGanz(1 + z.Bis(999));
    case 2: return T() << fGanz(z.Bis(100)) << "." << fGanz(1 + z.Bis(99));
    case 3: return T() << "0." << fGanz(z.Bis(10)) << fGanz(1 + z.Bis(999));
    case 4: return T() << fGanz(1 + z.Bis(9)) << "." << fGanz(z.Bis(10)) << "e" << fGanz(z.Bis(13) - 6);
    default: return fGanz(1 + z.Bis(99999));
    }
}

QString fGrösse(Zufall& z, const Art& art) {
    return T() << fZahl(z) << (z.Prozent(70) ? " " : "") << z.Eins(art.einheiten);
}

class Blattbau {
public:
    explicit Blattbau(Zufall& z) : z_(z) {}

    Goldblatt Blatt(int zeilen) {
        Goldblatt b;
        arten_.clear();
        for (int n = 0; n < zeilen; ++n) {
            b.zeilen << Zeile(n);
            if (!wunsch_.isEmpty()) {
                b.optionen << QStringLiteral("--einheit") << fGanz(n) + QLatin1Char('=') + wunsch_;
                wunsch_.clear();
            }
        }
        // Now and then a title and the number of digits, as a user sets them.
        if (z_.Prozent(20)) b.optionen << QStringLiteral("--notiz") << QStringLiteral("Blatt ") + fGanz(z_.Bis(1000));
        if (z_.Prozent(15)) b.optionen << QStringLiteral("--stellen") << fGanz(2 + z_.Bis(7));
        return b;
    }

private:
    Zufall& z_;
    QList<int> arten_;   // the kind of each line so far (-1: not a plain quantity of one kind)
    QString wunsch_;     // a desired unit for the result box of the line just built

    // A line of the given kind before line n, or -1.
    int fFrüher(int n, int art) {
        QList<int> passend;
        for (int i = 0; i < n; ++i)
            if (arten_.value(i) == art) passend << i;
        return passend.isEmpty() ? -1 : passend[z_.Bis(static_cast<int>(passend.size()))];
    }

    QString fKopf(int n, const QString& name) {
        return T() << "§" << fGanz(n) << ", " << name << (z_.Prozent(20) ? fGanz(n) : QString());
    }

    QString Zeile(int n) {
        int ergebnisart = -1;
        const QString formel = Formel(n, ergebnisart);
        arten_ << ergebnisart;
        return formel;
    }

    QString Formel(int n, int& ergebnisart) {
        const int artnr = z_.Bis(static_cast<int>(Arten.size()));
        const Art& art = Arten[static_cast<std::size_t>(artnr)];
        const int früher = fFrüher(n, artnr);
        QString formel;
        switch (z_.Bis(20)) {
        case 0:
        case 1:
        case 2:   // a quantity, or a sum of the same kind
            formel = fGrösse(z_, art);
            if (z_.Prozent(60)) formel = T() << formel << (z_.Prozent(70) ? " + " : " - ") << fGrösse(z_, art);
            ergebnisart = artnr;
            break;
        case 3:
        case 4: {   // product or quotient of two kinds
            const Art& zweite = Arten[static_cast<std::size_t>(z_.Bis(static_cast<int>(Arten.size())))];
            formel = T() << fGrösse(z_, art) << (z_.Prozent(50) ? " * " : " / ") << fGrösse(z_, zweite);
            break;
        }
        case 5:   // a function of a number, or of an angle times a quantity
            if (z_.Prozent(50))
                formel = T() << "<" << z_.Eins(Funktionen1) << "(" << fZahl(z_) << ")>";
            else
                formel = T() << "<" << z_.Eins(Funktionen1) << "(" << fGanz(z_.Bis(360)) << "°)> * " << fGrösse(z_, art);
            break;
        case 6:   // functions of two arguments or of a quantity
            switch (z_.Bis(5)) {
            case 0:
                formel = T() << "<maxi(" << fGrösse(z_, art) << "\\" << fGrösse(z_, art) << ")>";
                ergebnisart = artnr;
                break;
            case 1:
                formel = T() << "<mini(" << fGrösse(z_, art) << "\\" << fGrösse(z_, art) << ")>";
                ergebnisart = artnr;
                break;
            case 2: formel = T() << "<rund(" << fZahl(z_) << "\\" << fGanz(z_.Bis(5)) << ")>"; break;
            case 3: formel = T() << "<ggt(" << fGanz(1 + z_.Bis(500)) << "\\" << fGanz(1 + z_.Bis(500)) << ")>"; break;
            default:
                formel = T() << "<abs(-" << fGrösse(z_, art) << ")>";
                ergebnisart = artnr;
                break;
            }
            break;
        case 7:   // a constant times a quantity
            formel = T() << "<" << z_.Eins(Konstanten) << "> * " << fGrösse(z_, art);
            break;
        case 8:
        case 9:   // a reference to an earlier line of the same kind, or to any line
            if (früher >= 0) {
                formel = T() << "§" << fGanz(früher);
                if (z_.Prozent(50)) formel = T() << formel << " * " << fZahl(z_);
                else formel = T() << formel << " + " << fGrösse(z_, art);
                ergebnisart = artnr;
            } else if (n > 0) {
                formel = T() << "§" << fGanz(z_.Bis(n)) << " / " << fGrösse(z_, art);
            } else {
                formel = fGrösse(z_, art);
                ergebnisart = artnr;
            }
            break;
        case 10:   // a range over earlier lines
            if (n >= 2) {
                const int von = z_.Bis(n - 1);
                const int bis = von + 1 + z_.Bis(n - von - 1);
                formel = T() << (z_.Prozent(70) ? "<§" : "<±§") << fGanz(von) << (z_.Prozent(50) ? "…" : "...")
                             << fGanz(bis) << ">";
            } else {
                formel = fGrösse(z_, art);
                ergebnisart = artnr;
            }
            break;
        case 11:
        case 12: {   // a condition on an earlier line; the line has a title of its own
            const int bezug = früher >= 0 ? früher : (n > 0 ? z_.Bis(n) : -1);
            QString bedingung = bezug >= 0 ? T() << "§" << fGanz(bezug) : T() << fGrösse(z_, art);
            bedingung = T() << bedingung << (z_.Prozent(70) ? z_.Eins(Vergleiche) : z_.Eins(Wortvergleiche))
                            << fGrösse(z_, art);
            if (z_.Prozent(20)) bedingung = QStringLiteral("¬") + bedingung;
            if (z_.Prozent(20)) bedingung = T() << bedingung << " & " << fZahl(z_) << " › " << fZahl(z_);
            return T() << fKopf(n, QString::fromUtf8(art.name)) << " = " << fGrösse(z_, art)
                       << (z_.Prozent(25) ? " @¨ " : " @ ") << bedingung;
        }
        case 13:
        case 14: {   // complex and vector lines
            const QString e = u8(z_.Eins(art.einheiten));
            switch (z_.Bis(5)) {
            case 0: formel = T() << "(" << fZahl(z_) << e << "+!" << fZahl(z_) << e << ")"; break;
            case 1: formel = T() << "<" << fZahl(z_) << e << "\\_" << fGanz(z_.Bis(360)) << "°>"; break;
            case 2: formel = T() << "<" << fZahl(z_) << e << "¦" << fZahl(z_) << e << ">"; break;
            case 3:
                formel = T() << "(" << fZahl(z_) << "+!" << fZahl(z_) << ")*(" << fZahl(z_) << "-!" << fZahl(z_) << ")";
                break;
            default:
                formel = T() << "(" << fZahl(z_) << e << "+!" << fZahl(z_) << e << ")";
                if (z_.Prozent(50)) formel = T() << formel << "*(" << fZahl(z_) << ")";
                else formel = T() << formel << "+(" << fZahl(z_) << e << "-!" << fZahl(z_) << e << ")";
                break;
            }
            break;
        }
        case 15:   // powers and brackets
            formel = T() << "(" << fGrösse(z_, art) << ")^" << fGanz(1 + z_.Bis(3));
            if (z_.Prozent(50)) formel = T() << formel << "¨ * " << fZahl(z_);
            break;
        case 16:   // temperatures
            formel = T() << fZahl(z_) << " °C";
            if (z_.Prozent(50)) formel = T() << formel << " + " << fZahl(z_) << " K";
            if (z_.Prozent(50)) wunsch_ = z_.Prozent(50) ? QStringLiteral("°C") : QStringLiteral("°F");
            break;
        case 17:   // plain arithmetic, now and then a faulty line
            switch (z_.Bis(6)) {
            case 0: formel = T() << fZahl(z_) << "/0"; break;
            case 1: formel = T() << fZahl(z_) << " + " << fGrösse(z_, art) << " xyz"; break;
            case 2: formel = T() << "(" << fZahl(z_) << " + " << fZahl(z_); break;
            default: formel = T() << fZahl(z_) << " * (" << fZahl(z_) << " - " << fZahl(z_) << ")^2"; break;
            }
            break;
        default:   // a quantity of one kind
            formel = fGrösse(z_, art);
            ergebnisart = artnr;
            break;
        }

        // A title now and then, with a desired unit between "¨" marks; or a desired unit
        // typed into the result box.
        if (z_.Prozent(35)) {
            QString name = QString::fromUtf8(art.name);
            if (ergebnisart >= 0 && z_.Prozent(40)) name = T() << name << " ¨" << z_.Eins(art.einheiten) << "¨";
            formel = T() << fKopf(n, name) << " = " << formel;
        } else if (ergebnisart >= 0 && wunsch_.isEmpty() && z_.Prozent(15)) {
            wunsch_ = u8(z_.Eins(art.einheiten));
        }
        return formel;
    }
};

}  // namespace

QStringList fZufallskommentar() {
    return {QStringLiteral("Formula lines from the seeded generator (tools/formelgenerator.cpp); do not edit,"),
            QStringLiteral("scripts/golden-regenerate writes this file anew.")};
}

QList<Goldblatt> fZufallsblätter(quint64 saat, int anzahl) {
    Zufall z(saat);
    QList<Goldblatt> blätter;
    Blattbau bau(z);
    while (anzahl > 0) {
        // Sheets of 10 to 28 lines: short sheets and full ones.
        const int zeilen = std::min(anzahl, 10 + z.Bis(19));
        blätter << bau.Blatt(zeilen);
        anzahl -= zeilen;
    }
    return blätter;
}

}  // namespace velkor
