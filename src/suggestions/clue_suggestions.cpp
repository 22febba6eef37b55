// Placeholder until the suggestion engine is built.
#include "suggestions/clue_suggestions.h"

namespace gw {

std::vector<std::string> SuggestClues(const std::string&, int) { return {}; }
int ClueLevelFromEnvironment() { return DefaultClueLevel; }

}  // namespace gw
