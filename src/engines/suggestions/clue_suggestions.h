// Arithmetic clues whose value is exactly the entry, at the level of the class.
#pragma once

#include <string>
#include <vector>

namespace gw {

// 1: ages 7 to 9, 2: ages 9 to 11, 3: ages 11 to 14.
constexpr int DefaultClueLevel = 2;

// The suggestions for an entry of digits, in a fixed order; none for a leading zero.
std::vector<std::string> SuggestClues(const std::string& entry, int level);

// The level that GRIDWISE_CLUE_LEVEL names: 1, 2 or 3, otherwise 2.
int ClueLevelFromEnvironment();

}  // namespace gw
