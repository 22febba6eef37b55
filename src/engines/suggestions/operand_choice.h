// The operands of each form for one entry, chosen as a teacher would choose them: parts of a sum
// of similar size, round numbers to take away from, factors from the entry's own factorisation.
#pragma once

#include <cstdint>
#include <optional>

#include "engines/suggestions/clue_forms.h"

namespace gw {

// The clue of form for entry n, or none where the form does not fit n. seed picks among equally
// good choices, so that neighbouring entries do not all get the same kind of operands.
std::optional<ClueSum> ChooseOperands(ClueForm form, Whole n, std::uint32_t seed);

// A second, different sum or difference for the youngest class, which has only those two forms.
std::optional<ClueSum> ChooseRoundOperands(ClueForm form, Whole n);

}  // namespace gw
