/*
 * Builds the solver's model in two passes: each placed and numbered entry that fits the grid
 * becomes a slot of square ids, and then each slot's clue is split into parts of its own and
 * relations. The slots must all exist first, since a clue may name an entry further down the
 * table. Crossing entries share a square id, which is how a digit found for one reaches the other.
 * A clue that names a missing answer ends the reading and leaves clashSlot set.
 */
#include "engines/logic/logic_model.h"

#include <map>
#include <optional>

namespace gw {
namespace {

// The size is read before the insertion, so new squares get 0, 1, 2 and so on, and the id is also
// the index into squareX and squareY.
int SquareId(LogicModel& model, std::map<std::pair<int, int>, int>& ids, int x, int y) {
  const auto [found, added] = ids.try_emplace({x, y}, static_cast<int>(ids.size()));
  if (added) {
    model.squareX.push_back(x);
    model.squareY.push_back(y);
  }
  return found->second;
}

bool InGrid(const Puzzle& puzzle, const Entry& entry) {
  const int length = static_cast<int>(entry.Text.size());
  if (!entry.Placed() || length == 0 || entry.Col < 1 || entry.Row < 1) return false;
  // Columns and rows count from 1: four digits across from column 3 end in column 6.
  const int lastX = entry.Col + (entry.Dir == 'A' ? length - 1 : 0);
  const int lastY = entry.Row + (entry.Dir == 'D' ? length - 1 : 0);
  return lastX <= std::min(puzzle.GridWidth, MaxGridWidth) && lastY <= std::min(puzzle.GridHeight, MaxGridHeight);
}

// The clue's parts, split into the slot's own and the relations; false for a reference to an
// answer that the puzzle does not number.
bool TakeClue(LogicModel& model, int s, const LogicClue& clue, const ClueNumbering& numbering,
              const std::map<int, int>& slotOf) {
  for (const LogicPart& part : clue) {
    if (part.refs.empty()) {
      model.slots[s].own.push_back(part);
      continue;
    }
    LogicRelation relation{s, part, {}};
    for (const ClueReference& ref : part.refs) {
      const std::optional<int> entry = numbering.EntryOf(ref);
      if (!entry || !slotOf.contains(*entry)) {
        model.clashSlot = s;
        model.clash = "there is no " + ReferenceText(ref);
        return false;
      }
      relation.refs.push_back(slotOf.at(*entry));
    }
    // Stored only once all its references are found, so a relation has no gaps.
    model.relations.push_back(relation);
  }
  return true;
}

}  // namespace

LogicModel BuildLogicModel(const Puzzle& puzzle) {
  LogicModel model;
  const ClueNumbering numbering = NumberForReferences(puzzle);
  std::map<std::pair<int, int>, int> ids;
  std::map<int, int> slotOf;
  for (int i = 1; i <= std::min(puzzle.EntryCount, MaxEntries); ++i) {
    const Entry& entry = puzzle.Entries[i];
    if (!InGrid(puzzle, entry) || !numbering.referenceOf.contains(i)) continue;
    LogicSlot slot{i, numbering.referenceOf.at(i), {}, false, entry.Text.str(), {}, entry.Clue.str()};
    for (std::size_t k = 0; k < entry.Text.size(); ++k) {
      const int step = static_cast<int>(k);
      slot.squares.push_back(entry.Dir == 'A' ? SquareId(model, ids, entry.Col + step, entry.Row)
                                              : SquareId(model, ids, entry.Col, entry.Row + step));
    }
    slotOf[i] = static_cast<int>(model.slots.size());
    model.slots.push_back(slot);
  }
  for (int s = 0; s < static_cast<int>(model.slots.size()); ++s) {
    LogicSlot& slot = model.slots[s];
    if (slot.clueText.empty()) continue;
    const std::optional<LogicClue> clue = ParseLogicClue(slot.clueText);
    if (!clue) {
      // Text that is no logic clue gives the answer, while an empty clue leaves the slot neither
      // given nor limited.
      slot.given = true;
    } else if (!TakeClue(model, s, *clue, numbering, slotOf) && model.clashSlot == s) {
      break;
    }
  }
  return model;
}

}  // namespace gw
