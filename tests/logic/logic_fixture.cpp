/*
 * Turns rows of digits into a puzzle with its entries and clues, and finds a puzzle's solutions by
 * trying every answer. LogicPuzzle cuts the rows into entries first and then hands out the clues
 * by printed number, which EntryNamed looks up. BruteSolutions reads the clues, ranks the entries
 * and starts a recursion in which Try picks the next entry and Spell writes its digits. Both work
 * on one shared set of answers and squares, and each step takes back what it set before the next
 * is tried. What a clue means comes from ParseLogicClue and PartHolds.
 */
#include "logic/logic_fixture.h"

#include <functional>
#include <optional>

#include "engines/logic/logic_clue.h"

namespace gw::test {
namespace {

// Squares outside the rows count as blank, so callers may look one step past an edge, and rows may
// differ in length.
bool Filled(const std::vector<std::string>& rows, int x, int y) {
  return y >= 0 && y < static_cast<int>(rows.size()) && x >= 0 && x < static_cast<int>(rows[y].size()) &&
         rows[y][x] != '.';
}

// The numbers as a setter writes them: the start squares of the placed entries row by row,
// one number each, whatever order the table is in.
std::map<std::string, int> Numbering(const Puzzle& puzzle) {
  // The key is row, then column, so walking the map visits the start squares in reading order. Two
  // entries from one square share a key and so a number.
  std::map<std::pair<int, int>, int> starts;
  for (int i = 1; i <= puzzle.EntryCount; ++i)
    if (puzzle.Entries[i].Placed()) starts[{puzzle.Entries[i].Row, puzzle.Entries[i].Col}] = 0;
  int next = 0;
  for (auto& [square, number] : starts) number = ++next;
  std::map<std::string, int> named;
  for (int i = 1; i <= puzzle.EntryCount; ++i) {
    const Entry& e = puzzle.Entries[i];
    if (e.Placed()) named[std::to_string(starts[{e.Row, e.Col}]) + (e.Dir == 'A' ? " Across" : " Down")] = i;
  }
  return named;
}

}  // namespace

Puzzle LogicPuzzle(const std::vector<std::string>& rows, const std::map<std::string, std::string>& clues) {
  Puzzle puzzle;
  ResetPuzzle(puzzle);
  puzzle.GridHeight = static_cast<int>(rows.size());
  puzzle.GridWidth = 0;
  for (const std::string& row : rows) puzzle.GridWidth = std::max(puzzle.GridWidth, static_cast<int>(row.size()));
  for (int y = 0; y < puzzle.GridHeight; ++y)
    for (int x = 0; x < puzzle.GridWidth; ++x) {
      if (!Filled(rows, x, y)) continue;
      // The grid is indexed by column first and counts from 1, the rows by line first and from 0.
      puzzle.Grid[x + 1][y + 1] = rows[y][x];
      for (char dir : {'A', 'D'}) {
        const int dx = dir == 'A' ? 1 : 0, dy = 1 - dx;
        // An entry starts where the square before it is blank and the one after it is filled, so a
        // lone digit makes none. In "123" over "4.5", the 1 starts both an across and a down
        // entry, while the 2 starts neither.
        if (Filled(rows, x - dx, y - dy) || !Filled(rows, x + dx, y + dy)) continue;
        std::string text;
        for (int k = 0; Filled(rows, x + k * dx, y + k * dy); ++k) text += rows[y + k * dy][x + k * dx];
        Entry& e = puzzle.Entries[++puzzle.EntryCount];
        e.Text = text;
        e.Col = x + 1;
        e.Row = y + 1;
        e.Dir = dir;
      }
    }
  // The clues wait until all entries are in the table, because the numbers depend on every start
  // square.
  for (const auto& [reference, clue] : clues) puzzle.Entries[EntryNamed(puzzle, reference)].Clue = clue;
  return puzzle;
}

int EntryNamed(const Puzzle& puzzle, const std::string& reference) {
  const std::map<std::string, int> named = Numbering(puzzle);
  const auto found = named.find(reference);
  return found == named.end() ? 0 : found->second;
}

namespace {

// The state of the search. The vectors of clues and answers are indexed like the entry table, from
// 1, and an empty answer means not yet tried or not placed.
struct Brute {
  const Puzzle& puzzle;
  std::map<std::string, int> named;
  std::vector<std::optional<LogicClue>> clues;
  std::vector<std::string> answers;
  std::map<std::pair<int, int>, char> squares;
  std::vector<std::vector<std::string>> found;
  int limit;

  // The clue of entry i holds, as far as the entries it names have answers; true until then.
  bool Holds(int i) {
    if (answers[i].empty()) return true;
    // An empty clue allows any answer; a text that is no logic clue allows only the stored one.
    if (!clues[i]) return puzzle.Entries[i].Clue.empty() || answers[i] == puzzle.Entries[i].Text.str();
    for (const LogicPart& part : *clues[i]) {
      std::vector<std::string> refs;
      for (const ClueReference& ref : part.refs) {
        const auto at = named.find(ReferenceText(ref));
        if (at == named.end()) return false;
        // One open reference ends the check, later parts included. Nothing is lost, as all clues
        // are checked again whenever another answer is set.
        if (answers[at->second].empty()) return true;
        refs.push_back(answers[at->second]);
      }
      if (!PartHolds(part, answers[i], refs)) return false;
    }
    return true;
  }

  bool Place(int i, const std::string& value, std::vector<std::pair<int, int>>& set) {
    const Entry& e = puzzle.Entries[i];
    for (std::size_t k = 0; k < value.size(); ++k) {
      const std::pair<int, int> at{e.Col + (e.Dir == 'A' ? int(k) : 0), e.Row + (e.Dir == 'D' ? int(k) : 0)};
      const auto [square, added] = squares.try_emplace(at, value[k]);
      // Only squares this answer filled are noted, also when a later digit clashes, so the caller
      // can undo a half-placed answer without wiping the digits of crossing entries.
      if (added) set.push_back(at);
      if (square->second != value[k]) return false;
    }
    return true;
  }

  bool AllHold() {
    for (int i = 1; i <= puzzle.EntryCount; ++i)
      if (!Holds(i)) return false;
    return true;
  }

  // Every answer for entry i, the step-th tried, digit by digit: a square set already keeps its digit.
  void Spell(std::size_t step, int i, std::size_t k, std::string& value) {
    const Entry& e = puzzle.Entries[i];
    if (k == e.Text.size()) {
      std::vector<std::pair<int, int>> set;
      answers[i] = value;
      if (Place(i, value, set) && AllHold()) Try(step + 1);
      for (const auto& at : set) squares.erase(at);
      answers[i].clear();
      return;
    }
    const std::pair<int, int> at{e.Col + (e.Dir == 'A' ? int(k) : 0), e.Row + (e.Dir == 'D' ? int(k) : 0)};
    // Stays valid through the calls below: they erase only squares they added themselves, and a
    // std::map keeps its other iterators.
    const auto known = squares.find(at);
    for (char d = k == 0 ? '1' : '0'; d <= '9'; ++d) {
      if (known != squares.end() && known->second != d) continue;
      value.push_back(d);
      Spell(step, i, k + 1, value);
      value.pop_back();
    }
  }

  // The entries in the order they are tried: those a clue gives first, then those whose own
  // clue narrows them, so that a reference is mostly to an answer already tried.
  std::vector<int> order;
  void Order() {
    for (int rank = 0; rank < 4; ++rank)
      for (int i = 1; i <= puzzle.EntryCount; ++i)
        if (puzzle.Entries[i].Placed() && Rank(i) == rank) order.push_back(i);
  }
  // 0 for a fixed answer, 1 for a clue on its own number, 2 for one that names entries, 3 for no
  // clue.
  int Rank(int i) const {
    if (!clues[i]) return puzzle.Entries[i].Clue.empty() ? 3 : 0;
    for (const LogicPart& part : *clues[i])
      if (!part.refs.empty()) return 2;
    return 1;
  }

  void Try(std::size_t step) {
    // Once the limit is reached the open loops still run out, but go no deeper.
    if (static_cast<int>(found.size()) >= limit) return;
    if (step == order.size()) {
      if (AllHold()) found.push_back({answers.begin() + 1, answers.end()});
      return;
    }
    std::string value;
    Spell(step, order[step], 0, value);
  }
};

}  // namespace

std::vector<std::vector<std::string>> BruteSolutions(const Puzzle& puzzle, int limit) {
  // The values follow the order of the fields; the last one is order, declared further down among
  // the functions.
  Brute brute{puzzle, Numbering(puzzle), {}, std::vector<std::string>(puzzle.EntryCount + 1), {}, {}, limit, {}};
  brute.clues.resize(puzzle.EntryCount + 1);
  for (int i = 1; i <= puzzle.EntryCount; ++i) brute.clues[i] = ParseLogicClue(puzzle.Entries[i].Clue);
  // The ranks are read from the parsed clues, so the clues must be filled in first.
  brute.Order();
  brute.Try(0);
  return brute.found;
}

}  // namespace gw::test
