#pragma once
// The value of one built-in function, by its name.
#include "engine/rechenkern.h"
#include <optional>

namespace velkor {

// The new value text of the function `name` (without brackets and "\") for the
// argument text x; for two-argument functions the first argument is ErsterParameter
// and x the second. Nothing when the value stays as it is (a failed check reports).
std::optional<QString> fFunktionswert(Rechenkern& k, const QString& name, const QString& x);

}  // namespace velkor
