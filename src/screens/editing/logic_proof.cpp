/*
 * Runs the logic solver on a puzzle and puts its verdict into words for a message box. Both entry
 * points share one helper, which yields nothing when the puzzle has no logic clues, so neither
 * then shows a box. One entry point only reports the verdict; the other turns it into leave to
 * print.
 */
#include "screens/editing/logic_proof.h"

#include <optional>

#include "engines/logic/logic_report.h"
#include "engines/logic/logic_solver.h"
#include "screens/console/boxes.h"
#include "screens/console/console.h"

namespace gw {
namespace {

std::string ProofMessage(const Puzzle& puzzle, const LogicCheck& check) {
  switch (check.verdict) {
    case LogicVerdict::One:
    case LogicVerdict::None: return "This puzzle has " + LogicSummary(puzzle, check) + ".";
    case LogicVerdict::Several: return "This puzzle has at least 2 solutions: " + DifferingAnswers(puzzle, check) + ".";
    case LogicVerdict::Beyond:
    case LogicVerdict::GaveUp: break;
  }
  return "This puzzle is " + LogicSummary(puzzle, check) + ".";
}

// Esc ends a long proof, which is then told as not proved.
std::optional<LogicCheck> Proof(const Puzzle& puzzle) {
  if (!HasLogicClues(puzzle)) return std::nullopt;
  LogicOptions options;
  // False on Esc ends the proof; the wait of zero polls the key without delaying the solver.
  options.progress = [](long, long) { return !EscPressedWithin(0); };
  return CheckLogic(puzzle, options);
}

}  // namespace

void TellLogicProof(const Puzzle& puzzle) {
  if (const std::optional<LogicCheck> check = Proof(puzzle))
    MessageBox(ProofMessage(puzzle, *check), BoxPadding::OneBlank);
}

bool LogicProofAllowsPrint(const Puzzle& puzzle) {
  const std::optional<LogicCheck> check = Proof(puzzle);
  // Tested first for an empty result, so the verdict is read only where a proof was run.
  if (!check || check->verdict == LogicVerdict::One) return true;
  MessageBox(ProofMessage(puzzle, *check), BoxPadding::OneBlank);
  // Below the message, which stays in view.
  return AskYesNo(16, " Print it all the same? ") == 'Y';
}

}  // namespace gw
