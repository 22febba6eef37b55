// The solver's view of a puzzle: the placed entries as rows of squares, each with what its
// clue says of it alone and the relations its clue makes to other entries.
#pragma once

#include <string>
#include <vector>

#include "base/puzzle/puzzle.h"
#include "engines/logic/clue_references.h"
#include "engines/logic/logic_clue.h"

namespace gw {

struct LogicSlot {
  int entry = 0;  // index in the table
  ClueReference reference;
  std::vector<int> squares;    // square ids, first to last
  bool given = false;          // the clue gives the answer: free text or arithmetic
  std::string answer;          // the stored answer
  std::vector<LogicPart> own;  // the parts without a reference
  std::string clueText;
};

struct LogicRelation {
  int owner = 0;  // slot
  LogicPart part;
  std::vector<int> refs;  // slots, in the order of the part's references
};

struct LogicModel {
  std::vector<LogicSlot> slots;
  std::vector<LogicRelation> relations;
  std::vector<int> squareX, squareY;  // by square id
  int clashSlot = -1;                 // a clue naming an answer the puzzle has not
  std::string clash;
};

LogicModel BuildLogicModel(const Puzzle& puzzle);

}  // namespace gw
