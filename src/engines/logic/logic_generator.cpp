/*
 * Chooses logic clues by trial. Each entry to be clued first gets a suggested clue that gives its
 * answer, and these are then exchanged one at a time for clues derived from the stored answers,
 * each kept only if the solver still proves one solution at the requested level. Where the result
 * is easier than asked, a second pass swaps in weaker clues. All of this happens on a copy, and
 * the caller's puzzle is written to only after a last proof finds one solution. LogicCluesFor
 * makes and ranks the candidates for both the generator and the offers.
 */
#include "engines/logic/logic_generator.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <set>

#include "engines/logic/candidate_values.h"
#include "engines/logic/clue_references.h"
#include "engines/logic/logic_clue.h"
#include "engines/logic/number_facts.h"
#include "engines/suggestions/clue_suggestions.h"

namespace gw {
namespace {

// The clues tried for one entry before it keeps its starting point.
constexpr std::size_t TriesPerEntry = 6;
// A proof that needs guesses may take this much work while the generator tries clues.
constexpr long TrialBudget = 2000000;
// Being large, it sorts such a clue behind those whose answers are listed and fewer than a
// million.
constexpr long Unlisted = 1000000;  // the strength of a clue whose answers are not listed

LogicPart Part(LogicForm form, Whole n = 0, std::vector<ClueReference> refs = {}) { return {form, n, std::move(refs)}; }

// The properties of an answer that a clue may state on their own.
std::vector<LogicPart> Properties(const std::string& answer, Whole v) {
  std::vector<LogicPart> parts;
  if (IsSquare(v)) parts.push_back(Part(LogicForm::Square));
  if (IsCube(v)) parts.push_back(Part(LogicForm::Cube));
  if (IsPrime(v)) parts.push_back(Part(LogicForm::Prime));
  if (IsTriangular(v)) parts.push_back(Part(LogicForm::Triangular));
  // A single digit reads the same both ways, so saying it would tell the pupil nothing.
  if (answer.size() > 1 && answer == Reversed(answer)) parts.push_back(Part(LogicForm::Palindrome));
  // The first power is left out: 64 is told as a power of 2, 4 and 8, but 8 only as a power of 2.
  for (unsigned base = 2; base <= 9; ++base)
    if (v != base && IsPowerOf(v, base)) parts.push_back(Part(LogicForm::PowerOf, base));
  return parts;
}

// The largest divisor of v from 3 to 19 other than v itself, or 0.
Whole SmallDivisor(Whole v) {
  // Counting down makes the largest divisor win: 36 gives 18. A value of 19 gives 0, since the one
  // divisor it has in the range is itself.
  for (unsigned n = 19; n >= 3; --n)
    if (v != n && v % n == 0) return n;
  return 0;
}

// Clues that name no other entry. Each property stands alone, with the digit sum and with the
// parity, so that the ranking can choose between looser and tighter wordings. The digit sum, the
// parity and the small divisor come only in pairs.
std::vector<LogicClue> OwnClues(const std::string& answer, Whole v) {
  const LogicPart sum = Part(LogicForm::DigitSum, static_cast<Whole>(DigitSum(answer)));
  const LogicPart parity = Part(v % 2 == 0 ? LogicForm::Even : LogicForm::Odd);
  std::vector<LogicClue> clues;
  for (const LogicPart& p : Properties(answer, v)) {
    clues.push_back({p});
    clues.push_back({p, sum});
    clues.push_back({p, parity});
  }
  if (const Whole n = SmallDivisor(v)) clues.push_back({Part(LogicForm::MultipleOf, n), sum});
  clues.push_back({sum, Part(LogicForm::DigitProduct, DigitProduct(answer))});
  clues.push_back({parity, sum});
  return clues;
}

// The clues that tie answer to the answer r of the entry named ref.
std::vector<LogicClue> RelatedClues(const std::string& a, Whole v, const std::string& r, const ClueReference& ref) {
  // The value is taken without a test, so r must be a text of digits; LogicCluesFor passes over
  // entries whose answer does not parse as a whole number.
  const Whole w = *DigitsValue(r);
  std::vector<LogicClue> clues;
  // Equal palindromes, such as 121 and 121, get no such clue.
  if (a == Reversed(r) && a != r) clues.push_back({Part(LogicForm::Reversed, 0, {ref})});
  // The order is tested before the subtraction, so the difference cannot go below zero. With 57
  // here and 45 there the clue is the reference + 12.
  if (v > w && v - w <= 99) clues.push_back({Part(LogicForm::Plus, v - w, {ref})});
  if (w > v && w - v <= 99) clues.push_back({Part(LogicForm::Minus, w - v, {ref})});
  for (unsigned n = 2; n <= 12; ++n) {
    if (v == w * n) clues.push_back({Part(LogicForm::Times, n, {ref})});
    if (w == v * n) clues.push_back({Part(LogicForm::DividedBy, n, {ref})});
  }
  // The sizes must be compared first, because this form of is_permutation takes the second range
  // to be as long as the first.
  const bool rearranged = a != r && a.size() == r.size() && std::is_permutation(a.begin(), a.end(), r.begin());
  // Less than and More than are stated only beside a property, while Rearranged may also stand
  // alone below.
  for (const LogicPart& p : Properties(a, v)) {
    if (rearranged) clues.push_back({p, Part(LogicForm::Rearranged, 0, {ref})});
    if (v != w) clues.push_back({p, Part(v < w ? LogicForm::LessThan : LogicForm::MoreThan, 0, {ref})});
  }
  if (rearranged) clues.push_back({Part(LogicForm::Rearranged, 0, {ref})});
  // The tests for zero guard the remainders here and on the next line, and equal answers are left
  // out because each would trivially be a multiple and a factor of the other.
  if (v != w && w != 0 && v % w == 0) clues.push_back({Part(LogicForm::MultipleOfEntry, 0, {ref})});
  if (v != w && v != 0 && w % v == 0) clues.push_back({Part(LogicForm::FactorOfEntry, 0, {ref})});
  return clues;
}

// Answers of a clue's length that its own parts allow; one for a clue that gives its answer from
// a reference's.
long Strength(const LogicClue& clue, std::size_t length) {
  if (std::any_of(clue.begin(), clue.end(), [](const LogicPart& p) { return GivesAnswer(p.form); })) return 1;
  const std::optional<ValueList> listed = ListValues(static_cast<int>(length), clue);
  return listed ? static_cast<long>((*listed)->size()) : Unlisted;
}

bool HasReference(const LogicClue& clue) {
  return std::any_of(clue.begin(), clue.end(), [](const LogicPart& p) { return !p.refs.empty(); });
}

}  // namespace

// The clues are true of the stored answers, but nothing is proved here about the puzzle as a
// whole. An entry whose text is not a whole number gets none, and others may contain entry itself,
// which is passed over.
std::vector<std::string> LogicCluesFor(const Puzzle& puzzle, int entry, const std::vector<int>& others) {
  const ClueNumbering numbering = NumberForReferences(puzzle);
  const std::string a = puzzle.Entries[entry].Text;
  const std::optional<Whole> v = ParseWhole(a);
  if (!v) return {};
  std::vector<LogicClue> clues = OwnClues(a, *v);
  for (int other : others) {
    const auto ref = numbering.referenceOf.find(other);
    const std::string r = puzzle.Entries[other].Text;
    // An entry without a printed reference cannot be named in a clue. The test also has to come
    // before ref is dereferenced below.
    if (other == entry || ref == numbering.referenceOf.end() || !ParseWhole(r)) continue;
    for (LogicClue& clue : RelatedClues(a, *v, r, ref->second)) clues.push_back(std::move(clue));
  }
  // The tuple sets the order: strength first, then clues with a reference before those without
  // (false sorts before true), then the text, so that ties come out the same on each run.
  std::vector<std::tuple<long, bool, std::string>> ranked;
  for (const LogicClue& clue : clues) {
    std::string text = LogicClueText(clue);
    // A text longer than MaxClue is dropped rather than cut, since a cut clue would say something
    // else or not read back.
    if (text.size() <= MaxClue) ranked.emplace_back(Strength(clue, a.size()), !HasReference(clue), std::move(text));
  }
  std::sort(ranked.begin(), ranked.end());
  std::vector<std::string> texts;
  for (const auto& [strength, own, text] : ranked)
    if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
  return texts;
}

// The offers are not proved: taking one may leave the puzzle with several solutions or close a
// loop of references, both of which the generator tests before it keeps a clue.
std::vector<std::string> LogicClueOffers(const Puzzle& puzzle, int entry) {
  constexpr std::size_t offered = 8;
  const ClueNumbering numbering = NumberForReferences(puzzle);
  if (!numbering.referenceOf.contains(entry)) return {};
  std::vector<int> others;
  for (const auto& [other, reference] : numbering.referenceOf)
    if (other != entry) others.push_back(other);
  std::vector<std::string> offers = LogicCluesFor(puzzle, entry, others);
  if (offers.size() > offered) offers.resize(offered);
  return offers;
}

namespace {

// The fewest starting points a level keeps, of n placed entries.
int FloorOf(LogicLevel level, int n) {
  // The exchange of starting points ends at this number. With 20 entries Easy keeps 7, Medium 4
  // and Hard 2; with a single entry each level gives 1, so the floor does not exceed n.
  switch (level) {
    case LogicLevel::Easy: return (n + 2) / 3;
    case LogicLevel::Medium: return std::min(std::max(2, n / 5), n);
    case LogicLevel::Hard: return std::min(2, n);
  }
  return n;
}

// FNV-1a over the answer and its place: the same puzzle is always worked in the same order.
std::uint32_t OrderKey(const Entry& entry, int index) {
  // Unsigned arithmetic wraps by definition, so the key is the same on each platform. The index
  // after the slash gives equal answers at different places different texts to hash.
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : entry.Text.str() + "/" + std::to_string(index)) hash = (hash ^ c) * 16777619u;
  return hash;
}

// The entries each entry's logic clue names.
std::map<int, std::vector<int>> ReferenceGraph(const Puzzle& puzzle, const ClueNumbering& numbering) {
  // Edges run from the entry that carries the clue to the entries it names. Free text adds none,
  // and a reference that the puzzle does not number is dropped.
  std::map<int, std::vector<int>> edges;
  for (const auto& [entry, reference] : numbering.referenceOf) {
    const std::optional<LogicClue> clue = ParseLogicClue(puzzle.Entries[entry].Clue);
    if (!clue) continue;
    for (const LogicPart& part : *clue)
      for (const ClueReference& ref : part.refs)
        if (const std::optional<int> to = numbering.EntryOf(ref)) edges[entry].push_back(*to);
  }
  return edges;
}

// A depth-first walk along the references. The set keeps it from going round a loop that the
// puzzle already has, and must be empty when the walk starts. Since from == to counts as reached,
// a clue that names its own entry is a loop too.
bool Reaches(const std::map<int, std::vector<int>>& edges, int from, int to, std::set<int>& seen) {
  if (from == to) return true;
  if (!seen.insert(from).second || !edges.contains(from)) return false;
  return std::any_of(edges.at(from).begin(), edges.at(from).end(),
                     [&](int next) { return Reaches(edges, next, to, seen); });
}

// Whether the clue on entry would close a loop of references, which no starting point opens.
bool MakesCycle(const Puzzle& puzzle, const ClueNumbering& numbering, int entry, const std::string& text) {
  // If 3 Across already names 5 Down, a clue on 5 Down that names 3 Across is refused. The graph
  // still holds the edges of entry's present clue, but they do not matter, because the walk ends
  // as soon as it comes to entry.
  const std::map<int, std::vector<int>> edges = ReferenceGraph(puzzle, numbering);
  const LogicClue clue = ParseLogicClue(text).value_or(LogicClue{});
  for (const LogicPart& part : clue)
    for (const ClueReference& ref : part.refs) {
      std::set<int> seen;
      const std::optional<int> to = numbering.EntryOf(ref);
      if (to && Reaches(edges, *to, entry, seen)) return true;
    }
  return false;
}

// An object serves one Run, as the lists and the count below are filled and not reset. It keeps a
// reference to the request, which must outlive it, and takes the numbering once, before clues
// change.
class Generation {
 public:
  Generation(Puzzle& puzzle, const LogicRequest& request)
      : work_(puzzle), request_(request), numbering_(NumberForReferences(puzzle)) {}

  LogicOutcome Run(Puzzle& puzzle);

 private:
  bool StartingPoints(LogicOutcome& outcome);
  LogicCheck Prove(long budget, LogicLevel upTo);
  bool TryClues(int entry, int& startingPoints);
  void Harden(const std::vector<int>& order);
  std::vector<int> OthersThan(int entry) const;
  long TrialWork() const { return request_.level == LogicLevel::Hard ? TrialBudget : DefaultLogicBudget; }

  // The copy on which clues are tried; a run that fails or is stopped just drops it.
  Puzzle work_;
  const LogicRequest& request_;
  const ClueNumbering numbering_;
  // The entries whose clue may be replaced; placed_ also has those that keep the teacher's clue
  // and may be named by others.
  std::vector<int> targets_;
  std::vector<int> placed_;
  long tried_ = 0;
  bool stopped_ = false;
};

LogicCheck Generation::Prove(long budget, LogicLevel upTo) {
  LogicOptions options;
  options.budget = budget;
  options.upTo = upTo;
  const LogicCheck check = CheckLogic(work_, options);
  ++tried_;
  // Room for six tries on each target in both passes, and for the single proofs around them: 10
  // targets give 123. It is an upper estimate, as many tries are not needed.
  const long total = static_cast<long>(2 * targets_.size() * TriesPerEntry) + 3;
  // The stop is noticed between proofs: the finished one is still returned, and the loops look at
  // stopped_ before they go on.
  if (request_.progress && !request_.progress(std::min(tried_, total), total)) stopped_ = true;
  return check;
}

// Every entry to be clued starts from its first suggested clue.
bool Generation::StartingPoints(LogicOutcome& outcome) {
  for (const auto& [entry, reference] : numbering_.referenceOf) {
    placed_.push_back(entry);
    if (!request_.all && !work_.Entries[entry].Clue.empty()) continue;
    targets_.push_back(entry);
    const std::vector<std::string> suggestions = SuggestClues(work_.Entries[entry].Text, request_.suggestionLevel);
    // Such an entry stands without a clue and has to follow from its crossings or from clues that
    // name it. Run leaves it out of the exchange.
    if (suggestions.empty()) outcome.without.push_back(entry);
    work_.Entries[entry].Clue = suggestions.empty() ? "" : suggestions.front();
  }
  outcome.check = Prove(DefaultLogicBudget, request_.level);
  return outcome.check.verdict == LogicVerdict::One;
}

std::vector<int> Generation::OthersThan(int entry) const {
  std::vector<int> others = placed_;
  std::erase(others, entry);
  return others;
}

// Tries the strongest clues first and keeps the first that leaves one solution within the level,
// taking over the proof's count of starting points. If none does, the starting clue is put back.
// Clues refused for a loop cost no proof and do not count as tries.
bool Generation::TryClues(int entry, int& startingPoints) {
  const std::string starting = work_.Entries[entry].Clue;
  std::size_t tries = 0;
  for (const std::string& text : LogicCluesFor(work_, entry, OthersThan(entry))) {
    if (tries == TriesPerEntry || stopped_) break;
    if (MakesCycle(work_, numbering_, entry, text)) continue;
    ++tries;
    work_.Entries[entry].Clue = text;
    const LogicCheck check = Prove(TrialWork(), request_.level);
    if (check.verdict == LogicVerdict::One) {
      startingPoints = check.startingPoints;
      return true;
    }
  }
  work_.Entries[entry].Clue = starting;
  return false;
}

// Where the puzzle came out easier than asked, weaker clues in place of strong ones, the
// weakest first, each kept where the proof then needs more.
void Generation::Harden(const std::vector<int>& order) {
  // Proved afresh, because the last trial may have been of a clue that was then rejected.
  LogicCheck now = Prove(TrialWork(), request_.level);
  for (int entry : order) {
    if (now.verdict != LogicVerdict::One || now.level >= request_.level || stopped_) return;
    const std::string kept = work_.Entries[entry].Clue;
    // Starting points are left alone, so this pass does not change how many there are.
    if (!ParseLogicClue(kept)) continue;
    std::vector<std::string> clues = LogicCluesFor(work_, entry, OthersThan(entry));
    std::reverse(clues.begin(), clues.end());
    std::size_t tries = 0;
    for (const std::string& text : clues) {
      if (tries == TriesPerEntry || text == kept || MakesCycle(work_, numbering_, entry, text)) continue;
      ++tries;
      work_.Entries[entry].Clue = text;
      const LogicCheck check = Prove(TrialWork(), request_.level);
      // Only a rise in level keeps the new clue. The break then skips the line that puts the old
      // one back.
      if (check.verdict == LogicVerdict::One && check.level > now.level) {
        now = check;
        break;
      }
      work_.Entries[entry].Clue = kept;
    }
  }
}

LogicOutcome Generation::Run(Puzzle& puzzle) {
  LogicOutcome outcome;
  if (!StartingPoints(outcome)) {
    // Proved again with the default options instead of the bound of the requested level, so that
    // the caller learns what stands in the way.
    outcome.check = CheckLogic(work_);
    return outcome;
  }
  std::vector<int> order = targets_;
  // The key scatters the order without chance, and the index settles equal keys, which keeps the
  // comparison strict.
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    return std::pair(OrderKey(work_.Entries[a], a), a) < std::pair(OrderKey(work_.Entries[b], b), b);
  });
  int startingPoints = outcome.check.startingPoints;
  const int floor = FloorOf(request_.level, static_cast<int>(placed_.size()));
  for (int entry : order) {
    if (startingPoints <= floor || stopped_) break;
    if (std::find(outcome.without.begin(), outcome.without.end(), entry) == outcome.without.end())
      TryClues(entry, startingPoints);
  }
  Harden(order);
  if (stopped_) return {LogicCheck{}, {}, {}, true};
  // What is reported and written rests on this proof of the final clues, not on the one from the
  // last trial.
  outcome.check = CheckLogic(work_);
  if (outcome.check.verdict != LogicVerdict::One) return outcome;
  for (int entry : targets_) {
    if (work_.Entries[entry].Clue.empty()) continue;
    puzzle.Entries[entry].Clue = work_.Entries[entry].Clue;
    outcome.written.push_back(entry);
  }
  return outcome;
}

}  // namespace

LogicOutcome GenerateLogicClues(Puzzle& puzzle, const LogicRequest& request) {
  Generation generation(puzzle, request);
  return generation.Run(puzzle);
}

}  // namespace gw
