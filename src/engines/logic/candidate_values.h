// The answers of a given length that a clue's own parts allow, before any square is known.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engines/logic/logic_clue.h"

namespace gw {

// More answers than this are not listed: the entry waits for its squares to narrow it.
constexpr std::size_t MaxListedValues = 200000;

using ValueList = std::shared_ptr<const std::vector<std::string>>;

// Every answer of length digits without a leading zero that meets every part without a
// reference, in increasing order; empty (no list) when there would be too many to list or
// none of the parts can be listed from. The same request gives the same list, kept.
std::optional<ValueList> ListValues(int length, const std::vector<LogicPart>& parts);

// Whether answer meets every part without a reference.
bool MeetsOwnParts(const std::string& answer, const std::vector<LogicPart>& parts);

}  // namespace gw
