#pragma once
// Table files (Definitionen/Kennwerte, codes 1E to 5G) and model files
// (Definitionen/Modelle, codes 6A to 6G) and their reading into list text.
#include "catalogue/katalogkern.h"
#include "platform/textdatei.h"

#include <optional>
#include <deque>

namespace velkor {

// The fixed name of the model file 6A, to which saved models are appended.
QString fModelldatei6A();
QString fModellordner(const Katalogkern& k);
QString fKennwertordner(const Katalogkern& k);

// With a code: the file name stored for it (possibly ""). With "": scans both
// folders, fills k.dateien.DefinitionsDateien and returns "".
QString fDefinitionsDatei(Katalogkern& k, const QString& code);

// Where the entries of a list text end (the place of each "|"), as its reading found
// them, so that the grid is filled without searching the text again. Entries that may
// hold a head or "chr(58)" carry EintragGenauer and are looked at closer.
// In blocks that never move, as a growing list of many thousands of entries would.
using Eintragsenden = std::deque<qsizetype>;
inline constexpr qsizetype EintragGenauer = qsizetype(1) << 62;

// The list text of the file of that code, with its head; "" when there is none.
// Model heads are numbered on the way. With enden, the ends of its entries.
QString fLiesDefinitionsDatei(Katalogkern& k, const QString& code, Eintragsenden* enden = nullptr);
// The same appended to liste; with enden, the ends of its entries appended to enden,
// counted from place basis of liste on.
void LiesDefinitionsDateiIn(Katalogkern& k, const QString& code, QString& liste, Eintragsenden* enden = nullptr,
                            qsizetype basis = 0);

// A definition or model file read whole, whose list text is built later: its code, its
// name and its bytes (nullopt when it could not be read).
struct Definitionsdatei {
    QString code;
    QString name;
    std::optional<Definitionsbytes> inhalt;
};
// The file of that code read whole (created when missing, as for its reading);
// nullopt when the code has none.
std::optional<Definitionsdatei> fLiesDefinitionsbytes(Katalogkern& k, const QString& code);
// Its list text appended to liste as LiesDefinitionsDateiIn appends it, as if the file
// were read now as it was then.
void HängeDefinitionsdateiAn(Katalogkern& k, const Definitionsdatei& d, QString& liste, Eintragsenden* enden = nullptr,
                             qsizetype basis = 0);

// After the program appended to 6A, when the file was before as its last reading
// saw it (k.dateien.Stand6A) and the append cut nothing off: the list text of
// the lines appended since the last reading, its model numbers following that
// reading's, and k.dateien.Stand6A brought up to date (its place in FormelnListe is
// the caller's). nullopt when 6A must be read whole (a file of the user's without a
// final line end, or whose encoding the new lines change).
std::optional<QString> fLiesAngehängtes6A(Katalogkern& k);

// The model heads that reading numbers in these bytes of a model file (read from its
// beginning), whatever their encoding.
qint64 fAnzahlModellköpfe(QByteArrayView bytes);

// The next model number ("" gives "1", "7" gives "8"); message 187 and "" for a
// number that is not made of digits.
QString fFolgeModell(Katalogkern& k, const QString& nummer);

}  // namespace velkor
