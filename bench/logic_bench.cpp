// Times the generation of logic clues and their proof on seeded puzzles of 12, 20 and 40
// entries, and the same proof by MiniZinc with Gecode, run as a process on a model written
// here, side by side. Each time is for all the puzzles of a size (PuzzlesPerSize of them).
// Counters give the starting points left and the level reached (0 easy, 1 medium, 2 hard) per
// puzzle; the MiniZinc runs count the solutions found, up to two.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "base/puzzle/puzzle.h"
#include "engines/construction/search.h"
#include "engines/logic/clue_references.h"
#include "engines/logic/logic_clue.h"
#include "engines/logic/logic_generator.h"
#include "engines/logic/logic_solver.h"

namespace gw {
namespace {

// PuzzlesOf makes the puzzles of a size once, each bare and with clues, and the three benchmarks
// share them. Generate works on copies of the bare ones, while Prove and MiniZincGecode both take
// the clued ones, so their times concern the same clues. For MiniZinc, ModelWriter turns each
// puzzle into a text model, which is written to a file before the timed loop and read by a solver
// process inside it.
constexpr int PuzzlesPerSize = 4;

// count answers of two to four digits, laid out as Create lays them out on a 24 by 14 grid.
Puzzle SeededPuzzle(int count, std::uint32_t seed) {
  std::mt19937 random(seed);
  Puzzle puzzle;
  ResetPuzzle(puzzle);
  puzzle.EntryCount = count;
  for (int i = 1; i <= count; ++i) {
    std::string text(2 + random() % 3, '0');
    // The first digit is drawn from 1 to 9, the others from 0 to 9, so no answer starts with zero.
    for (std::size_t k = 0; k < text.size(); ++k)
      text[k] = static_cast<char>(k == 0 ? '1' + random() % 9 : '0' + random() % 10);
    puzzle.Entries[i].Text = text;
  }
  SortEntries(puzzle);
  ConstructPuzzle(puzzle);
  return puzzle;
}

// The same index in both vectors means the same puzzle, before and after its clues are generated.
struct Seeded {
  std::vector<Puzzle> bare, clued;
};

// Filled on the first call for a count, which the benchmarks make ahead of their timed loops.
// References into a std::map stay valid when other sizes are added later.
const Seeded& PuzzlesOf(int count) {
  static std::map<int, Seeded> made;
  Seeded& seeded = made[count];
  if (seeded.bare.empty())
    for (int s = 1; s <= PuzzlesPerSize; ++s) {
      // The seeds of different sizes stay apart: 1201 to 1204 for 12 entries, 2001 to 2004 for 20.
      seeded.bare.push_back(SeededPuzzle(count, static_cast<std::uint32_t>(count * 100 + s)));
      seeded.clued.push_back(seeded.bare.back());
      GenerateLogicClues(seeded.clued.back(), {});
    }
  return seeded;
}

void Generate(benchmark::State& state) {
  const Seeded& seeded = PuzzlesOf(static_cast<int>(state.range(0)));
  double starting = 0, level = 0;
  for (auto _ : state)
    for (const Puzzle& bare : seeded.bare) {
      // Generation writes the clues into the puzzle, so each round needs a fresh copy; the copying
      // is part of the time.
      Puzzle puzzle = bare;
      const LogicOutcome outcome = GenerateLogicClues(puzzle, {});
      starting += outcome.check.startingPoints;
      level += static_cast<int>(outcome.check.level);
    }
  const double runs = static_cast<double>(state.iterations()) * PuzzlesPerSize;
  state.counters["starting"] = starting / runs;
  state.counters["level"] = level / runs;
}

void Prove(benchmark::State& state) {
  const Seeded& seeded = PuzzlesOf(static_cast<int>(state.range(0)));
  double one = 0;
  for (auto _ : state)
    for (const Puzzle& puzzle : seeded.clued) one += CheckLogic(puzzle).verdict == LogicVerdict::One ? 1 : 0;
  // A value of 1 means that every check gave the verdict One.
  state.counters["one"] = one / (static_cast<double>(state.iterations()) * PuzzlesPerSize);
}

// The MiniZinc model of a puzzle's clues: a digit for each square, a number for each entry.
class ModelWriter {
 public:
  // Keeps a reference, so the puzzle must outlive the writer. Model adds to fresh_ and extra_, so
  // a writer serves for one model.
  explicit ModelWriter(const Puzzle& puzzle) : puzzle_(puzzle), numbering_(NumberForReferences(puzzle)) {}
  std::string Model();

 private:
  // Square k of the entry, counted from 0: for a down entry at column 3, row 5, k = 2 gives
  // d[3,7]. Crossing entries name the same variable in their shared square, so crossings need no
  // constraint of their own.
  std::string Digit(int entry, std::size_t k) const {
    const Entry& e = puzzle_.Entries[entry];
    const int x = e.Col + (e.Dir == 'A' ? static_cast<int>(k) : 0),
              y = e.Row + (e.Dir == 'D' ? static_cast<int>(k) : 0);
    return "d[" + std::to_string(x) + "," + std::to_string(y) + "]";
  }
  // Part reads the entry number back by dropping the first character, so the prefix must stay one
  // character long.
  static std::string E(int entry) { return "e" + std::to_string(entry); }
  std::string Part(int entry, const LogicPart& part);
  std::string Digits(int entry, const char* join) const {
    std::string s;
    for (std::size_t k = 0; k < puzzle_.Entries[entry].Text.size(); ++k) s += (k ? join : "") + Digit(entry, k);
    return s;
  }

  const Puzzle& puzzle_;
  const ClueNumbering numbering_;
  int fresh_ = 0;
  // Declarations of the helper variables that Part needs, collected while the constraints are
  // written and put into the text by Model.
  std::string extra_;
};

// Gives one clue part as a MiniZinc expression. The numeric bounds below are sized for answers of
// at most four digits, as SeededPuzzle makes them; longer answers would need wider ones.
std::string ModelWriter::Part(int entry, const LogicPart& part) {
  const std::string e = E(entry), n = ToDecimal(part.n);
  std::vector<std::string> r;
  // Keeps the order of the references, which matters for DifferenceOf: the first minus the second.
  for (const ClueReference& ref : part.refs) r.push_back(E(numbering_.EntryOf(ref).value_or(entry)));
  const std::size_t length = puzzle_.Entries[entry].Text.size();
  // Compares digit by digit, reversed if asked: with three digits, 0 meets 2, 1 meets 1 and 2
  // meets 0. Unequal lengths give "false", which no filling satisfies. A palindrome is the entry
  // compared with itself.
  const auto same = [&](const std::string& other, bool reversed) {
    const int o = std::stoi(other.substr(1));
    if (puzzle_.Entries[o].Text.size() != length) return std::string("false");
    std::string s = "true";
    for (std::size_t k = 0; k < length; ++k)
      s += " /\\ " + Digit(entry, k) + " = " + Digit(o, reversed ? length - 1 - k : k);
    return s;
  };
  // Numbered afresh for each part, so two clues never share a helper variable.
  const std::string aux = "a" + std::to_string(++fresh_);
  switch (part.form) {
    case LogicForm::Square: extra_ += "var 0..100: " + aux + ";\n"; return aux + " * " + aux + " = " + e;
    // 21 cubed is 9261 and 22 cubed 10648, so the range covers every four-digit cube.
    case LogicForm::Cube: extra_ += "var 0..22: " + aux + ";\n"; return aux + " * " + aux + " * " + aux + " = " + e;
    // Only divisors whose square does not exceed the number matter: for 97 the test is already met
    // from k = 10, as 100 > 97.
    case LogicForm::Prime: return e + " >= 2 /\\ forall(k in 2..100)(k * k > " + e + " \\/ " + e + " mod k != 0)";
    // The 140th triangular number is 9870 and the 141st 10011, so 150 is enough.
    case LogicForm::Triangular: extra_ += "var 0..150: " + aux + ";\n"; return aux + " * (" + aux + " + 1) = 2 * " + e;
    case LogicForm::Palindrome: return same(e, true);
    case LogicForm::Even: return e + " mod 2 = 0";
    case LogicForm::Odd: return e + " mod 2 = 1";
    case LogicForm::MultipleOf: return e + " mod " + n + " = 0";
    case LogicForm::FactorOf: return n + " mod " + e + " = 0";
    // For base 2 the exponent 13 gives 8192 and 14 gives 16384, past four digits. Exponents start
    // at 1, so n counts as a power of itself.
    case LogicForm::PowerOf: return "exists(k in 1..14)(pow(" + n + ", k) = " + e + ")";
    case LogicForm::DigitSum: return Digits(entry, " + ") + " = " + n;
    case LogicForm::DigitProduct: return Digits(entry, " * ") + " = " + n;
    case LogicForm::Reversed: return same(r[0], true);
    case LogicForm::Plus: return e + " = " + r[0] + " + " + n;
    case LogicForm::Minus: return e + " = " + r[0] + " - " + n;
    case LogicForm::Times: return e + " = " + r[0] + " * " + n;
    // Written as a product, so the division must come out exactly.
    case LogicForm::DividedBy: return r[0] + " = " + e + " * " + n;
    case LogicForm::SumOf: return e + " = " + r[0] + " + " + r[1];
    case LogicForm::DifferenceOf: return e + " = " + r[0] + " - " + r[1];
    case LogicForm::ProductOf: return e + " = " + r[0] + " * " + r[1];
    case LogicForm::MultipleOfEntry: return e + " mod " + r[0] + " = 0";
    case LogicForm::FactorOfEntry: return r[0] + " mod " + e + " = 0";
    case LogicForm::Rearranged: {
      const int o = std::stoi(r[0].substr(1));
      if (puzzle_.Entries[o].Text.size() != length) return "false";
      std::string mine, theirs;
      for (std::size_t k = 0; k < length; ++k) {
        mine += std::string(k ? ", " : "") + Digit(entry, k);
        theirs += std::string(k ? ", " : "") + Digit(o, k);
      }
      // Equal sorted digits make a rearrangement, 123 and 312 for instance; the inequality rules
      // out the same number.
      return e + " != " + r[0] + " /\\ sort([" + mine + "]) = sort([" + theirs + "])";
    }
    case LogicForm::LessThan: return e + " < " + r[0];
    case LogicForm::MoreThan: return e + " > " + r[0];
  }
  return "true";
}

std::string ModelWriter::Model() {
  std::string model = "array[1.." + std::to_string(puzzle_.GridWidth) + ", 1.." + std::to_string(puzzle_.GridHeight) +
                      "] of var 0..9: d;\n";
  std::string constraints;
  for (const auto& [entry, reference] : numbering_.referenceOf) {
    const std::string& text = puzzle_.Entries[entry].Text;
    std::string value;
    // Sums the digits by place value: three squares give 100, 10 and 1 times their digits.
    for (std::size_t k = 0; k < text.size(); ++k)
      value += std::string(k ? " + " : "") + std::to_string(static_cast<long>(std::pow(10, text.size() - 1 - k))) +
               " * " + Digit(entry, k);
    model += "var int: " + E(entry) + " = " + value + ";\n";
    const std::optional<LogicClue> clue = ParseLogicClue(puzzle_.Entries[entry].Clue);
    // An entry whose clue does not parse as a logic clue is fixed to its answer, as a given.
    if (!clue) {
      constraints += "constraint " + E(entry) + " = " + text + ";\n";
      continue;
    }
    // Rules out a leading zero, which also keeps the entry from being zero where another clue
    // divides by it.
    constraints += "constraint " + Digit(entry, 0) + " >= 1;\n";
    for (const LogicPart& part : *clue) constraints += "constraint " + Part(entry, part) + ";\n";
  }
  // The squares no entry covers hold nothing: they are not a second way to fill the grid.
  for (int x = 1; x <= puzzle_.GridWidth; ++x)
    for (int y = 1; y <= puzzle_.GridHeight; ++y)
      if (puzzle_.Grid[x][y] == ' ')
        constraints += "constraint d[" + std::to_string(x) + "," + std::to_string(y) + "] = 0;\n";
  return model + extra_ + constraints + "solve satisfy;\n";
}

void MiniZincGecode(benchmark::State& state) {
  const Seeded& seeded = PuzzlesOf(static_cast<int>(state.range(0)));
  std::vector<std::string> files;
  for (std::size_t i = 0; i < seeded.clued.size(); ++i) {
    // The process id keeps simultaneous runs apart, the index the puzzles of one run.
    files.push_back("/tmp/gridwise_logic_bench_" + std::to_string(getpid()) + "_" + std::to_string(i) + ".mzn");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // solver opens it.
    std::ofstream(files.back()) << ModelWriter(seeded.clued[i]).Model();
  }
  double found = 0;
  for (auto _ : state)
    for (const std::string& file : files) {
      // Two solutions are enough to tell a unique filling from an ambiguous one, so the search
      // stops there.
      const std::string command = "minizinc --solver gecode -n 2 " + file + " 2>&1";
      FILE* out = popen(command.c_str(), "r");
      if (out == nullptr) {
        state.SkipWithError("minizinc does not start");
        return;
      }
      char line[4096];
      // MiniZinc ends each solution with a line of ten dashes; counting the lines that begin so
      // counts the solutions.
      while (std::fgets(line, sizeof line, out) != nullptr)
        found += std::string(line).rfind("----------", 0) == 0 ? 1 : 0;
      if (pclose(out) != 0) state.SkipWithError("minizinc failed: is the Debian package minizinc installed?");
    }
  state.counters["solutions"] = found / (static_cast<double>(state.iterations()) * PuzzlesPerSize);
  for (const std::string& file : files) std::remove(file.c_str());
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (int count : {12, 20, 40}) b->Arg(count);
  // Real time, because the solver works in a child process whose work the CPU time of this one
  // would not show.
  b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
}

BENCHMARK(Generate)->Name("LogicGenerateMedium")->Apply(Sizes);
BENCHMARK(Prove)->Name("LogicProve")->Apply(Sizes);
BENCHMARK(MiniZincGecode)->Name("LogicProveMiniZincGecode")->Apply(Sizes);

}  // namespace
}  // namespace gw
