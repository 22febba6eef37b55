/*
 * Proves whether the clues allow no solution, one or several, and how hard the way there is. A
 * state holds the digits each square may take and the answers each slot may have, and propagation
 * carries every narrowing between clues, relations and crossings until nothing changes. Prove runs
 * it first with single answers, then with whole lists on the same state, and then guesses on
 * copies of it; the stage that settles the puzzle gives the level. Running out of budget, or a
 * stop from the progress, leaves as an exception that CheckLogic turns into a verdict.
 */
#include "engines/logic/logic_solver.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <set>
#include <unordered_set>

#include "engines/logic/candidate_values.h"
#include "engines/logic/logic_model.h"
#include "engines/logic/number_facts.h"

namespace gw {
namespace {

using Digits = std::uint16_t;  // bit d: the square may hold digit d
// Ten low bits, one for each digit from 0 to 9.
constexpr Digits AllDigits = 0x3FF;
// An entry whose clue lists nothing is written out from its squares' digits once they allow
// no more answers than this.
constexpr long MaxSpelled = 20000;
// A relation is worked through only when the answers it pairs are no more than this.
constexpr long MaxPairs = 400000;
constexpr long ProgressEvery = 1 << 16;

// While open, the empty list means that nothing is known yet. Once closed, the list only shrinks,
// and an empty one is a contradiction.
struct Values {
  bool open = true;  // not yet listed
  std::vector<std::string> list;
};

// Everything that a guess changes is in here, so undoing a guess means dropping its copy.
struct State {
  std::vector<Digits> squares;
  std::vector<Values> values;  // by slot
};

// Singles passes on what follows from slots with one answer left; Full also reasons from lists of
// several.
enum class Mode { Singles, Full };

// Thrown by Spend to leave the recursion from any depth.
struct OutOfWork {};

// The character must be a digit, as its distance from '0' is the shift: '3' gives 8.
Digits Bit(char digit) { return static_cast<Digits>(1u << (digit - '0')); }

std::vector<int> Distinct(const std::vector<int>& slots, int except);
bool NamedTwice(const std::vector<int>& slots);
std::vector<int> Participants(const LogicRelation& relation);

// One proof of one model. The work, the first failure and the answers already told carry over from
// stage to stage, while the states belong to the callers. Model and options are held by reference
// and must outlive the prover.
class Prover {
 public:
  Prover(const LogicModel& model, const LogicOptions& options) : model_(model), options_(options) {}

  State Start() const;
  bool Propagate(State& state, Mode mode, std::vector<DeductionStep>* steps);
  bool Complete(const State& state) const;
  bool Holds(const State& state) const;
  void Search(const State& state, std::vector<State>& solutions);

  int failed = -1;  // the first slot whose clue could not hold
  long work = 0;
  bool dead = false;  // the propagation under way found a clue that cannot hold

 private:
  void Spend(long units);
  bool Fail(int slot);
  bool Fits(const State& state, int slot, const std::string& value) const;
  bool Refresh(State& state, int slot);
  bool Spell(State& state, int slot);
  bool Apply(State& state, const LogicRelation& relation, Mode mode);
  bool ComputeOwner(State& state, const LogicRelation& relation);
  bool ComputeRef(State& state, const LogicRelation& relation);
  bool Filter(State& state, const LogicRelation& relation, std::size_t position);
  bool Narrow(State& state, int slot, Mode mode, std::vector<DeductionStep>* steps);
  void Announce(const State& state, int slot, std::vector<DeductionStep>* steps);
  bool Ready(const State& state, int slot, Mode mode) const;
  void Branch(const State& state, std::vector<State>& solutions);

  const LogicModel& model_;
  const LogicOptions& options_;
  // By slot; keeps the second stage from telling again an answer that the first has told.
  std::vector<bool> announced_;
  long nextProgress_ = ProgressEvery;
};

// The budget is tested on each charge, the progress only about once in 65536 units. Both ways out
// throw the same exception, so a stop by the user also ends as GaveUp.
void Prover::Spend(long units) {
  work += units;
  if (work > options_.budget) throw OutOfWork{};
  if (work < nextProgress_) return;
  nextProgress_ = work + ProgressEvery;
  if (options_.progress && !options_.progress(work, options_.budget)) throw OutOfWork{};
}

// Returns true so that callers can hand it on as "changed"; the failure itself is read from dead.
// Only the first slot is kept, as later failures may just follow from it.
bool Prover::Fail(int slot) {
  if (failed < 0) failed = slot;
  dead = true;
  return true;
}

State Prover::Start() const {
  State state;
  state.squares.assign(model_.squareX.size(), AllDigits);
  state.values.resize(model_.slots.size());
  // No answer starts with 0, except one that its clue gives.
  for (const LogicSlot& slot : model_.slots)
    if (!slot.given) state.squares[slot.squares.front()] &= static_cast<Digits>(~Digits{1});
  return state;
}

bool Prover::Fits(const State& state, int slot, const std::string& value) const {
  const LogicSlot& s = model_.slots[slot];
  // The length must match before the squares are indexed by the places of the value.
  if (value.size() != s.squares.size()) return false;
  for (std::size_t k = 0; k < value.size(); ++k)
    if ((state.squares[s.squares[k]] & Bit(value[k])) == 0) return false;
  return true;
}

// Lists the slot's answers where it can, and keeps those its squares allow.
bool Prover::Refresh(State& state, int slot) {
  Values& values = state.values[slot];
  const LogicSlot& s = model_.slots[slot];
  // The result tells whether anything changed, and is also true on failure.
  const bool listing = values.open;
  // A given slot has its one answer, a slot with telling parts is listed from them, and any other
  // is spelled from its squares. If that would be too many, it stays open and is tried again in
  // the next round, when crossings may have removed digits.
  if (listing) {
    if (s.given) {
      values = {false, {s.answer}};
    } else if (const std::optional<ValueList> listed = ListValues(static_cast<int>(s.squares.size()), s.own)) {
      values = {false, **listed};
      Spend(static_cast<long>(values.list.size()));
    } else if (!Spell(state, slot)) {
      return false;
    }
  }
  const std::size_t before = values.list.size();
  Spend(static_cast<long>(before));
  std::erase_if(values.list, [&](const std::string& v) { return !Fits(state, slot, v); });
  if (values.list.empty()) return Fail(slot);
  // A first listing counts as a change even if nothing was removed, because relations that waited
  // for this slot can now be used.
  return listing || values.list.size() != before;
}

// Every answer the squares' digits allow, when they are few enough, that meets the slot's own
// parts.
bool Prover::Spell(State& state, int slot) {
  // With untouched squares a four-digit answer has 9 x 10 x 10 x 10 = 9000 spellings and is
  // written out at once, while five digits make 90000 and wait. Testing after each factor also
  // keeps the product from overflowing.
  const LogicSlot& s = model_.slots[slot];
  long count = 1;
  for (int square : s.squares) {
    count *= std::popcount(state.squares[square]);
    if (count > MaxSpelled) return false;
  }
  Spend(count);
  // Starts from one empty text and lengthens it square by square: {1,2} followed by {5} gives 15
  // and 25.
  std::vector<std::string> list{""};
  for (int square : s.squares) {
    std::vector<std::string> longer;
    for (const std::string& head : list)
      for (char d = '0'; d <= '9'; ++d)
        if (state.squares[square] & Bit(d)) longer.push_back(head + d);
    list = std::move(longer);
  }
  std::erase_if(list, [&](const std::string& v) { return !MeetsOwnParts(v, s.own); });
  state.values[slot] = {false, std::move(list)};
  return true;
}

// Singles take a relation up only once the answers on its other side are found.
bool Prover::Ready(const State& state, int slot, Mode mode) const {
  const Values& values = state.values[slot];
  return !values.open && (mode == Mode::Full || values.list.size() == 1);
}

// The participants of a relation: the owner first, then its references.
std::vector<int> Participants(const LogicRelation& relation) {
  std::vector<int> slots{relation.owner};
  slots.insert(slots.end(), relation.refs.begin(), relation.refs.end());
  return slots;
}

// Narrows each participant in turn from the others, as soon as all of those are ready for the
// mode.
bool Prover::Apply(State& state, const LogicRelation& relation, Mode mode) {
  const std::vector<int> slots = Participants(relation);
  bool changed = false;
  for (std::size_t p = 0; p < slots.size() && !dead; ++p) {
    const bool othersReady = std::all_of(slots.begin(), slots.end(),
                                         [&](int other) { return other == slots[p] || Ready(state, other, mode); });
    if (!othersReady) continue;
    // An open participant has no list to filter, so one is made for it: the owner's by working out
    // the form, a lone reference's by undoing it. Where neither applies, or a slot is named twice,
    // it waits until Refresh can list it.
    if (!state.values[slots[p]].open) {
      changed |= Filter(state, relation, p);
    } else if (NamedTwice(slots)) {
      continue;
    } else if (p == 0 && GivesAnswer(relation.part.form)) {
      changed |= ComputeOwner(state, relation);
    } else if (p == 1 && slots.size() == 2) {
      changed |= ComputeRef(state, relation);
    }
  }
  return changed;
}

// The answer a relation that gives it makes of its references' answers, if it has the length.
std::optional<std::string> Image(const LogicPart& part, const std::vector<std::string>& refs, std::size_t length) {
  std::string text;
  if (part.form == LogicForm::Reversed) {
    text = Reversed(refs[0]);
  } else {
    const Whole r = *DigitsValue(refs[0]);
    // The second operand is the second reference's answer in forms with two, and the clue's number
    // in the others.
    const Whole second = refs.size() > 1 ? *DigitsValue(refs[1]) : part.n;
    std::optional<Whole> value;
    switch (part.form) {
      case LogicForm::Plus:
      case LogicForm::SumOf: value = r + second; break;
      case LogicForm::Minus:
      case LogicForm::DifferenceOf:
        if (r >= second) value = r - second;
        break;
      case LogicForm::Times:
      case LogicForm::ProductOf: value = Product(r, second); break;
      case LogicForm::DividedBy:
        if (second != 0 && r % second == 0) value = r / second;
        break;
      default: break;
    }
    if (!value) return std::nullopt;
    text = ToDecimal(*value);
  }
  // A result that starts with 0 is no answer, so 120 reversed gives nothing, and neither does a
  // difference of 0. A sum such as 45 + 60 = 105 is refused for an owner of two squares.
  if (text.size() != length || text[0] == '0') return std::nullopt;
  return text;
}

// These must be the forms that Preimage has a case for, because ComputeRef takes an empty result
// as a contradiction for them alone.
bool Undoable(LogicForm form) {
  return form == LogicForm::Reversed || form == LogicForm::Plus || form == LogicForm::Minus ||
         form == LogicForm::Times || form == LogicForm::DividedBy;
}

// The answer of the reference that the owner's answer makes, for the forms that can be undone.
std::optional<std::string> Preimage(const LogicPart& part, const std::string& answer, std::size_t length) {
  // Runs the form backwards: if the reference + 12 is 57, the reference is 45, and if the
  // reference ÷ 3 is 15, it is 45 too.
  const Whole a = *DigitsValue(answer);
  std::optional<Whole> value;
  switch (part.form) {
    case LogicForm::Reversed: {
      const std::string text = Reversed(answer);
      if (text.size() != length || text[0] == '0') return std::nullopt;
      return text;
    }
    case LogicForm::Plus:
      if (a >= part.n) value = a - part.n;
      break;
    case LogicForm::Minus: value = a + part.n; break;
    case LogicForm::Times:
      // An owner's answer that n does not divide has no reference behind it and is passed over.
      if (part.n != 0 && a % part.n == 0) value = a / part.n;
      break;
    case LogicForm::DividedBy: value = Product(a, part.n); break;
    default: return std::nullopt;
  }
  // Zero can be dropped here, as this serves only slots still open, and a slot whose clue gives
  // its answer was closed by Refresh before.
  if (!value || *value == 0) return std::nullopt;
  std::string text = ToDecimal(*value);
  if (text.size() != length) return std::nullopt;
  return text;
}

// The distinct slots among slots, but for one left out: a slot named twice takes one answer.
std::vector<int> Distinct(const std::vector<int>& slots, int except) {
  std::vector<int> distinct;
  for (int slot : slots)
    if (slot != except && std::find(distinct.begin(), distinct.end(), slot) == distinct.end()) distinct.push_back(slot);
  return distinct;
}

// Calls each(the answers of slots, in order) for every choice of one answer for each distinct
// slot; every place of fixedSlot takes fixedValue.
template <class Each>
void ForChoices(const State& state, const std::vector<int>& slots, int fixedSlot, const std::string& fixedValue,
                Each each) {
  const std::vector<int> free = Distinct(slots, fixedSlot);
  // Each free slot must have a list with at least one answer, since the first choice takes the
  // front of them all.
  std::vector<std::size_t> at(free.size(), 0);
  std::vector<std::string> pick(slots.size());
  for (;;) {
    for (std::size_t k = 0; k < slots.size(); ++k) {
      const auto f = std::find(free.begin(), free.end(), slots[k]);
      pick[k] = f == free.end() ? fixedValue : state.values[*f].list[at[static_cast<std::size_t>(f - free.begin())]];
    }
    each(pick);
    // Counts like an odometer: the first slot turns fastest, and one that has run through its list
    // goes back to the start and moves the next. Lists of 2 and 3 answers give 6 calls. With no
    // free slot, each is called once and the loop ends.
    std::size_t k = 0;
    for (; k < free.size(); ++k) {
      if (++at[k] < state.values[free[k]].list.size()) break;
      at[k] = 0;
    }
    if (k == free.size()) return;
  }
}

// The cap just above MaxPairs keeps the product from overflowing and still compares as too many.
long Combinations(const State& state, const std::vector<int>& slots, int except = -1) {
  long count = 1;
  for (int slot : Distinct(slots, except))
    count = std::min(count * static_cast<long>(state.values[slot].list.size()), MaxPairs + 1);
  return count;
}

bool Prover::ComputeOwner(State& state, const LogicRelation& relation) {
  // Too many choices leave the owner open; a later round may find the references' lists shorter.
  if (Combinations(state, relation.refs) > MaxPairs) return false;
  Spend(Combinations(state, relation.refs));
  const LogicSlot& owner = model_.slots[relation.owner];
  // Different choices can give the same answer, as 10 + 40 and 20 + 30 do, and the set keeps it
  // once.
  std::set<std::string> image;
  // No slot has the number -1, so all references vary and the fixed value is not used.
  ForChoices(state, relation.refs, -1, "", [&](const std::vector<std::string>& refs) {
    const std::optional<std::string> value = Image(relation.part, refs, owner.squares.size());
    if (value && Fits(state, relation.owner, *value) && MeetsOwnParts(*value, owner.own)) image.insert(*value);
  });
  state.values[relation.owner] = {false, {image.begin(), image.end()}};
  if (image.empty()) Fail(relation.owner);
  return true;
}

bool Prover::ComputeRef(State& state, const LogicRelation& relation) {
  const int ref = relation.refs[0];
  const LogicSlot& slot = model_.slots[ref];
  std::set<std::string> found;
  for (const std::string& answer : state.values[relation.owner].list) {
    const std::optional<std::string> value = Preimage(relation.part, answer, slot.squares.size());
    if (value && Fits(state, ref, *value) && MeetsOwnParts(*value, slot.own)) found.insert(*value);
  }
  // For a form that cannot be undone, such as a multiple of the reference, Preimage finds nothing
  // whatever the answer is, so an empty result proves nothing and the slot stays open.
  if (found.empty()) return Undoable(relation.part.form) && Fail(ref);
  Spend(static_cast<long>(state.values[relation.owner].list.size()));
  state.values[ref] = {false, {found.begin(), found.end()}};
  return true;
}

Whole ValueOf(const std::string& digits) { return *DigitsValue(digits); }

// The answers of a Less than or More than relation kept by the other side's extreme.
std::vector<std::string> ByExtreme(const LogicRelation& relation, std::size_t position,
                                   const std::vector<std::string>& list, const std::vector<std::string>& other) {
  // The extreme is enough, since an answer needs only one partner. If the owner is less than a
  // reference that may be 20 or 35, an owner of 34 stays and 35 goes; the reference in turn must
  // be more than the owner's smallest answer.
  Whole low = ~Whole{0}, high = 0;
  for (const std::string& v : other) {
    low = std::min(low, ValueOf(v));
    high = std::max(high, ValueOf(v));
  }
  // Owner less than the reference, or the reference more than the owner, and the mirror.
  const bool below = (relation.part.form == LogicForm::LessThan) == (position == 0);
  std::vector<std::string> kept;
  for (const std::string& v : list)
    if (below ? ValueOf(v) < high : ValueOf(v) > low) kept.push_back(v);
  return kept;
}

// Whether a slot takes part in the relation more than once.
bool NamedTwice(const std::vector<int>& slots) { return Distinct(slots, -1).size() != slots.size(); }

// The answers of one participant that some answers of the others make the relation hold with.
std::vector<std::string> Supported(const State& state, const LogicRelation& relation, std::size_t position) {
  const std::vector<int> slots = Participants(relation);
  const int target = slots[position];
  const std::vector<std::string>& list = state.values[target].list;
  // The shortcuts below treat the participants as free of each other, which a slot named twice is
  // not.
  const bool plain = !NamedTwice(slots);
  if (plain && (relation.part.form == LogicForm::LessThan || relation.part.form == LogicForm::MoreThan))
    return ByExtreme(relation, position, list, state.values[slots[1 - position]].list);
  std::vector<std::string> kept;
  if (plain && position == 0 && GivesAnswer(relation.part.form)) {
    // Worked out once from the references and then looked up, instead of going through all
    // references for each owner's answer. All answers of a slot have its length, so the front one
    // can give it.
    std::unordered_set<std::string> image;
    ForChoices(state, relation.refs, -1, "", [&](const std::vector<std::string>& refs) {
      if (std::optional<std::string> v = Image(relation.part, refs, list.front().size())) image.insert(*v);
    });
    std::copy_if(list.begin(), list.end(), std::back_inserter(kept),
                 [&](const std::string& v) { return image.contains(v); });
    return kept;
  }
  // The general way tries each answer against all choices of the others. Fixing the slot rather
  // than the place gives a slot named twice the same answer in both.
  for (const std::string& v : list) {
    bool held = false;
    ForChoices(state, slots, target, v, [&](const std::vector<std::string>& all) {
      held = held || PartHolds(relation.part, all[0], {all.begin() + 1, all.end()});
    });
    if (held) kept.push_back(v);
  }
  return kept;
}

bool Prover::Filter(State& state, const LogicRelation& relation, std::size_t position) {
  // Returns false both when nothing was removed and when the work would be too much; a relation
  // put off this way comes up again in the next round.
  const std::vector<int> slots = Participants(relation);
  Values& values = state.values[slots[position]];
  const long others = Combinations(state, slots, slots[position]);
  const long pairs = others * static_cast<long>(values.list.size());
  const bool direct =
      !NamedTwice(slots) && ((position == 0 && GivesAnswer(relation.part.form)) ||
                             relation.part.form == LogicForm::LessThan || relation.part.form == LogicForm::MoreThan);
  // The direct ways grow with the others' choices alone, the general one with the product. With
  // 500 answers against 1000, Less than is worked through, but a multiple, with its 500000 pairs,
  // has to wait.
  if ((direct ? others : pairs) > MaxPairs) return false;
  Spend(std::min(pairs, MaxPairs));
  std::vector<std::string> kept = Supported(state, relation, position);
  // Supported only removes answers, so an equal size means an unchanged list.
  if (kept.size() == values.list.size()) return false;
  values.list = std::move(kept);
  if (values.list.empty()) Fail(slots[position]);
  return true;
}

// The squares of a slot take the digits its answers leave them; singles only from a slot found.
bool Prover::Narrow(State& state, int slot, Mode mode, std::vector<DeductionStep>* steps) {
  const Values& values = state.values[slot];
  if (values.open || (mode == Mode::Singles && values.list.size() != 1)) return false;
  const LogicSlot& s = model_.slots[slot];
  bool changed = false;
  for (std::size_t k = 0; k < s.squares.size(); ++k) {
    // The digits found at this place in any answer left: 144 and 196 leave {1}, {4,9} and {4,6}.
    Digits allowed = 0;
    for (const std::string& v : values.list) allowed |= Bit(v[k]);
    Digits& square = state.squares[s.squares[k]];
    if ((square & allowed) == square) continue;
    square &= allowed;
    changed = true;
    // The crossing entries and this one have no digit in common here.
    if (square == 0) return Fail(slot);
    // Told only if the slot has several answers that agree on the square; a slot with one is told
    // whole by Announce.
    if (steps && values.list.size() > 1 && std::popcount(square) == 1)
      steps->push_back({s.entry, "", "", model_.squareX[s.squares[k]], model_.squareY[s.squares[k]],
                        static_cast<char>('0' + std::countr_zero(square))});
  }
  return changed;
}

void Prover::Announce(const State& state, int slot, std::vector<DeductionStep>* steps) {
  const Values& values = state.values[slot];
  if (!steps || announced_[slot] || values.open || values.list.size() != 1) return;
  announced_[slot] = true;
  const LogicSlot& s = model_.slots[slot];
  // Taken before Narrow writes the answer into the squares, so it shows what was known up to then,
  // such as "1?9".
  std::string known;
  for (int square : s.squares)
    known += std::popcount(state.squares[square]) == 1
                 ? static_cast<char>('0' + std::countr_zero(state.squares[square]))
                 : '?';
  steps->push_back({s.entry, values.list.front(), known, 0, 0, 0});
}

// Repeats whole rounds until one changes nothing, and returns false on a contradiction. It comes
// to an end because a slot is listed once and digits and answers are only ever removed. The state
// may come from an earlier stage, whose results are kept.
bool Prover::Propagate(State& state, Mode mode, std::vector<DeductionStep>* steps) {
  dead = false;
  announced_.resize(model_.slots.size(), false);
  const int slots = static_cast<int>(model_.slots.size());
  for (bool changed = true; changed && !dead;) {
    changed = false;
    // Each answer is told as soon as it is found, so the steps keep the order of the reasoning.
    for (int s = 0; s < slots && !dead; ++s) {
      changed |= Refresh(state, s);
      Announce(state, s, steps);
    }
    for (const LogicRelation& relation : model_.relations) {
      if (dead) break;
      changed |= Apply(state, relation, mode);
      for (int slot : Participants(relation)) Announce(state, slot, steps);
    }
    for (int s = 0; s < slots && !dead; ++s) changed |= Narrow(state, s, mode, steps);
  }
  return !dead;
}

bool Prover::Complete(const State& state) const {
  return std::all_of(state.values.begin(), state.values.end(),
                     [](const Values& v) { return !v.open && v.list.size() == 1; });
}

// Every clue holds for the answers found, each relation with its references' answers.
bool Prover::Holds(const State& state) const {
  // Needs a complete state, because the front of each list is read. A given slot has no parts to
  // meet, but its answer still counts in the relations that name it.
  for (std::size_t s = 0; s < model_.slots.size(); ++s)
    if (!model_.slots[s].given && !MeetsOwnParts(state.values[s].list.front(), model_.slots[s].own)) return false;
  return std::all_of(model_.relations.begin(), model_.relations.end(), [&](const LogicRelation& r) {
    std::vector<std::string> refs;
    for (int ref : r.refs) refs.push_back(state.values[ref].list.front());
    return PartHolds(r.part, state.values[r.owner].list.front(), refs);
  });
}

// Works on its own copy and calls Branch, which calls back here for each guess. No steps are
// recorded, as a guess may turn out wrong.
void Prover::Search(const State& start, std::vector<State>& solutions) {
  State state = start;
  if (!Propagate(state, Mode::Full, nullptr)) return;
  if (Complete(state)) {
    if (Holds(state)) solutions.push_back(state);
    return;
  }
  Branch(state, solutions);
}

// Guesses on the slot with the fewest answers left, else on a square of fewest digits.
void Prover::Branch(const State& state, std::vector<State>& solutions) {
  // The fewest answers make the fewest branches, and the first slot wins a tie.
  int best = -1;
  for (int s = 0; s < static_cast<int>(state.values.size()); ++s) {
    const Values& v = state.values[s];
    if (!v.open && v.list.size() > 1 && (best < 0 || v.list.size() < state.values[best].list.size())) best = s;
  }
  if (best >= 0) {
    for (const std::string& value : state.values[best].list) {
      // Two solutions settle that there are several, so the search goes no further. They do
      // differ, because the guesses of one branching exclude each other.
      if (solutions.size() >= 2) return;
      State guess = state;
      guess.values[best].list = {value};
      Search(guess, solutions);
    }
    return;
  }
  // Reached when no listed slot has a choice left, so what remains undecided is in slots still
  // open. Fixing a square brings them nearer to being spelled out.
  int square = -1;
  for (int q = 0; q < static_cast<int>(state.squares.size()); ++q)
    if (std::popcount(state.squares[q]) > 1 &&
        (square < 0 || std::popcount(state.squares[q]) < std::popcount(state.squares[square])))
      square = q;
  for (char d = '0'; d <= '9' && square >= 0; ++d) {
    if (solutions.size() >= 2 || (state.squares[square] & Bit(d)) == 0) continue;
    State guess = state;
    guess.squares[square] = Bit(d);
    Search(guess, solutions);
  }
}

std::vector<std::string> Answers(const LogicModel& model, const State& state, int entries) {
  // Indexed by entry from 1, so place 0 stays unused, and entries outside the model keep an empty
  // text.
  std::vector<std::string> answers(static_cast<std::size_t>(entries) + 1);
  for (std::size_t s = 0; s < model.slots.size(); ++s) answers[model.slots[s].entry] = state.values[s].list.front();
  return answers;
}

void TellClash(LogicCheck& check, const LogicModel& model, int slot, const std::string& why) {
  check.verdict = LogicVerdict::None;
  // No slot to blame is possible, and then the verdict stands without a text.
  if (slot < 0) return;
  const LogicSlot& s = model.slots[slot];
  check.clashEntry = s.entry;
  check.clash = ReferenceText(s.reference) + ", " + (s.clueText.empty() ? "without a clue" : "\"" + s.clueText + "\"") +
                ", " + why;
}

void TellSolutions(LogicCheck& check, const LogicModel& model, const std::vector<State>& solutions, int entries) {
  if (solutions.empty()) return;
  check.first = Answers(model, solutions[0], entries);
  if (solutions.size() == 1) {
    check.verdict = LogicVerdict::One;
    return;
  }
  check.verdict = LogicVerdict::Several;
  check.second = Answers(model, solutions[1], entries);
  // Entries outside the model are empty in both solutions and so are not listed.
  for (int i = 1; i <= entries; ++i)
    if (check.first[i] != check.second[i]) check.differing.push_back(i);
}

// Singles, then the full propagation, then guesses, as far as the options allow.
void Prove(Prover& prover, const LogicModel& model, const LogicOptions& options, LogicCheck& check, int entries) {
  State state = prover.Start();
  const LogicLevel levels[] = {LogicLevel::Easy, LogicLevel::Medium};
  // The second stage goes on from the first one's state and steps, so an answer found by singles
  // is not worked out or told again.
  for (LogicLevel level : levels) {
    if (!prover.Propagate(state, level == LogicLevel::Easy ? Mode::Singles : Mode::Full, &check.steps))
      return TellClash(check, model, prover.failed, "cannot hold");
    if (prover.Complete(state) && prover.Holds(state)) {
      check.level = level;
      return TellSolutions(check, model, {state}, entries);
    }
    // The caller asked for no harder a proof. Solutions may still exist, which is why this is its
    // own verdict and not None.
    if (options.upTo == level) {
      check.verdict = LogicVerdict::Beyond;
      return;
    }
  }
  check.guessed = true;
  check.level = LogicLevel::Hard;
  std::vector<State> solutions;
  prover.failed = -1;
  prover.Search(state, solutions);
  // Each guess may fail at another slot; the first failure met while guessing is the one told.
  if (solutions.empty()) return TellClash(check, model, prover.failed, "cannot hold with the others");
  TellSolutions(check, model, solutions, entries);
}

}  // namespace

const char* LevelName(LogicLevel level) {
  switch (level) {
    case LogicLevel::Easy: return "easy";
    case LogicLevel::Medium: return "medium";
    case LogicLevel::Hard: return "hard";
  }
  return "";
}

std::optional<LogicLevel> LevelNamed(const std::string& name) {
  // Compares with LevelName's own words, so the two cannot drift apart; the match is exact,
  // including case.
  for (LogicLevel level : {LogicLevel::Easy, LogicLevel::Medium, LogicLevel::Hard})
    if (name == LevelName(level)) return level;
  return std::nullopt;
}

LogicCheck CheckLogic(const Puzzle& puzzle, const LogicOptions& options) {
  LogicCheck check;
  const LogicModel model = BuildLogicModel(puzzle);
  const int entries = std::clamp(puzzle.EntryCount, 0, MaxEntries);
  // Counted before anything can fail, so the number is there whatever the verdict.
  for (const LogicSlot& slot : model.slots) check.startingPoints += slot.given ? 1 : 0;
  // A clue that names a missing answer cannot be worked with, so the proof is not started and the
  // work stays as it was.
  if (model.clashSlot >= 0) {
    TellClash(check, model, model.clashSlot, model.clash);
    return check;
  }
  Prover prover(model, options);
  try {
    Prove(prover, model, options, check, entries);
  } catch (const OutOfWork&) {
    // The steps found before the work ran out stay in the check, and the work done is recorded
    // below in this case too.
    check.verdict = LogicVerdict::GaveUp;
  }
  check.work = prover.work;
  return check;
}

}  // namespace gw
