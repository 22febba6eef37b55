/*
 * Finds the entry each printed clue number stands for, and uses that to rewrite references once a
 * layout has changed. Each layout is numbered on a copy, which gives maps from table index to
 * reference and back. A reference then goes from its old number to the old entry, on to the
 * matching entry of the new table, and from there to its new number.
 */
#include "engines/logic/clue_references.h"

#include <string>
#include <utility>
#include <vector>

#include "engines/pages/page_model.h"

namespace gw {

std::optional<int> ClueNumbering::EntryOf(const ClueReference& reference) const {
  const auto found = entryOf.find(reference);
  if (found == entryOf.end()) return std::nullopt;
  return found->second;
}

ClueNumbering NumberForReferences(const Puzzle& puzzle) {
  // Printing's own order and numbers, on a copy whose clues carry each entry's index.
  Puzzle numbered = puzzle;
  for (int i = 1; i <= puzzle.EntryCount; ++i) numbered.Entries[i].Clue = std::to_string(i);
  PreparePrintOrder(numbered);
  ClueNumbering numbering;
  for (int i = 1; i <= numbered.EntryCount; ++i) {
    const Entry& entry = numbered.Entries[i];
    // Only placed entries that got a number enter the maps, so a reference to another entry finds
    // nothing.
    if (!entry.Placed() || entry.ClueNo == 0) continue;
    const int index = std::stoi(entry.Clue.str());
    const ClueReference reference{entry.ClueNo, entry.Dir};
    numbering.referenceOf[index] = reference;
    numbering.entryOf[reference] = index;
  }
  return numbering;
}

namespace {

// For each entry of before, its index in after: the same answer and clue, the k-th such
// entry matched with the k-th.
std::map<int, int> MatchEntries(const Puzzle& before, const Puzzle& after) {
  std::map<int, int> match;
  std::vector<bool> taken(static_cast<std::size_t>(after.EntryCount) + 1, false);
  for (int i = 1; i <= before.EntryCount; ++i) {
    const Entry& old = before.Entries[i];
    for (int j = 1; j <= after.EntryCount; ++j) {
      const Entry& now = after.Entries[j];
      if (taken[j] || now.Text != old.Text || now.Clue != old.Clue) continue;
      taken[j] = true;
      match[i] = j;
      break;
    }
  }
  return match;
}

}  // namespace

void KeepReferences(const Puzzle& before, Puzzle& after) {
  const ClueNumbering was = NumberForReferences(before);
  const ClueNumbering now = NumberForReferences(after);
  // Matching compares clue texts, so it must finish before the loop below rewrites them.
  const std::map<int, int> match = MatchEntries(before, after);
  for (int j = 1; j <= after.EntryCount; ++j) {
    std::optional<LogicClue> clue = ParseLogicClue(after.Entries[j].Clue);
    if (!clue) continue;
    bool changed = false;
    for (LogicPart& part : *clue)
      for (ClueReference& ref : part.refs) {
        // Say 3 Across was entry 5, which is now entry 2 and prints as 4 Down: the reference
        // becomes 4 Down.
        const std::optional<int> old = was.EntryOf(ref);
        if (!old || !match.contains(*old)) continue;
        const auto moved = now.referenceOf.find(match.at(*old));
        if (moved == now.referenceOf.end() || moved->second == ref) continue;
        ref = moved->second;
        changed = true;
      }
    // An unchanged clue keeps its spelling, such as a small first letter that LogicClueText would
    // write large.
    if (changed) after.Entries[j].Clue = LogicClueText(*clue);
  }
}

}  // namespace gw
