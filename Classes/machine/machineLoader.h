#pragma once

#include <optional>

#include "machine/rules/spinOdds.h"

// Loads a machine's tables into gameData and gathers them for the rules. Empty, with the reason in the log, when the
// machine cannot be played with them.
[[nodiscard]] std::optional<rules::MachineTables> loadMachineTables(int machine);
