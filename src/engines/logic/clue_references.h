// The printed clue numbers that references name, and references kept pointing at the same
// answers when a new layout numbers the clues again.
#pragma once

#include <map>
#include <optional>

#include "base/puzzle/puzzle.h"
#include "engines/logic/logic_clue.h"

namespace gw {

// The reference of each placed entry (by its index in the table as it stands) under the
// numbers printing gives the layout, whatever the entries' ClueNo say now.
struct ClueNumbering {
  std::map<int, ClueReference> referenceOf;
  std::map<ClueReference, int> entryOf;
  std::optional<int> EntryOf(const ClueReference& reference) const;
};
ClueNumbering NumberForReferences(const Puzzle& puzzle);

// Rewrites the references in after's logic clues so that each names the answer it named in
// before, the same puzzle laid out otherwise. Entries are matched by answer and clue, in
// table order; a reference to an answer no longer placed is left as written.
void KeepReferences(const Puzzle& before, Puzzle& after);

}  // namespace gw
