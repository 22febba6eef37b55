#include "screens/construction/display.h"

#include <string>
#include <vector>

#include "base/puzzle/puzzle.h"
#include "base/toolkit/utilities.h"
#include "engines/construction/left_out.h"
#include "engines/pages/text_wrap.h"
#include "screens/console/boxes.h"
#include "screens/console/console.h"
#include "screens/console/keys.h"
#include "screens/construction/construction.h"

namespace gw {
namespace {

void WriteHeadingAndGrid(const Puzzle& puzzle, const Palette& palette) {
  SetWindow(10, 2, 70, 24);
  SetTextColour(LightGreen);
  WriteText("Your Crossword: ");
  WriteText(puzzle.Title.str());
  WriteLine();
  WriteLine();
  SetTextColour(palette.text);
  for (int y = 1; y <= puzzle.GridHeight; ++y) {
    for (int x = 1; x <= puzzle.GridWidth; ++x) {
      // Each cell takes two columns, so the letter of cell 3 lands in window column 6.
      WriteText(' ');
      WriteText(puzzle.Grid[x][y]);
    }
    WriteLine();
  }
}

// Row 24: how many of count entries the grid holds.
void WriteSummary(int placed, int count) {
  const std::string& noun = Noun;
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
  MoveCursor(2, 24);
  if (placed == count) {
    WriteLineAt(5, 24, "All the " + noun + "s have been placed");
  } else if (placed >= 2) {
    WriteText(placed);
    // A count of 9 fills column 2 and leaves 3 as the gap; 10 fills 2 and 3, so the added space
    // takes column 4.
    WriteLineAt(4, 24, (placed >= 10 ? " " : "") + noun + "s have been placed, out of ");
    WriteText(count);
  } else if (placed == 1) {
    WriteText("Only one " + noun + " has been placed");
  } else {
    WriteText("No " + noun + "s fit the grid");
  }
  WriteText(". Press any key to continue.");
}

void WriteSidePanel(const Puzzle& puzzle, int placed) {
  SetWindow(60, 3, 80, 22);
  ClearWindow();
  WriteLine("Grid size:");
  WriteText(puzzle.GridWidth);
  WriteText(" by ");
  WriteText(puzzle.GridHeight);
  WriteLine();
  WriteLine();
  if (placed == puzzle.EntryCount) return;
  WriteLine("Unused " + Noun + "s:");
  WriteLine();
  for (int j = 1; j <= puzzle.EntryCount; ++j) {
    const Entry& entry = puzzle.Entries[j];
    if (!entry.Placed()) WriteLine(entry.Text.str());
  }
}

// Below the tallest grid (rows 4 to 17) and left of the side panel.
constexpr int ReasonColumn = 2, ReasonWidth = 57, ReasonTop = 19, ReasonRows = 5;
constexpr int HintRow = 25;

// The entries left out, grouped by why: "87, 21: shares no digit with any placed number".
std::vector<std::string> ReasonLines(const Puzzle& puzzle) {
  constexpr LeftOutReason reasons[] = {LeftOutReason::LongerThanGrid, LeftOutReason::NoSharedDigit,
                                       LeftOutReason::NoCrossingPlace};
  const auto width = static_cast<double>(ReasonWidth);
  std::vector<std::string> lines;
  for (const LeftOutReason reason : reasons) {
    std::string entries;
    for (int j = 1; j <= puzzle.EntryCount; ++j)
      if (!puzzle.Entries[j].Placed() && WhyLeftOut(puzzle, j) == reason)
        entries += (entries.empty() ? "" : ", ") + puzzle.Entries[j].Text.str();
    if (entries.empty()) continue;
    const std::string text = entries + ": " + LeftOutText(reason);
    for (const std::string& line :
         WrapText(text, width, [](const std::string& s) { return static_cast<double>(s.size()); }))
      lines.push_back(line);
  }
  return lines;
}

// Why the entries were left out and, unless the fit of all has just had its turn or none of
// them can be placed at all, that F9 is there to try harder.
void WriteLeftOut(const Puzzle& puzzle, int placed, bool fitAllDone) {
  if (placed == puzzle.EntryCount) return;
  const std::vector<std::string> lines = ReasonLines(puzzle);
  const int count = static_cast<int>(lines.size());
  for (int i = 0; i < ReasonRows && i < count; ++i) {
    // The side panel lists every entry left out; here the last row only says there is more.
    const bool cut = i == ReasonRows - 1 && count > ReasonRows;
    WriteAt(ReasonColumn, ReasonTop + i, cut ? "..." : lines[static_cast<std::size_t>(i)]);
  }
  if (fitAllDone || puzzle.EntryCount < 2 || !SomeLayoutMayPlaceMore(puzzle)) return;
  SetTextColour(Yellow);
  WriteAt(2, HintRow, "F9 may place more");
}

}  // namespace

std::optional<CommandId> ShowPuzzle(Session& session, bool fitAllDone) {
  const Puzzle& puzzle = session.puzzle;
  std::optional<CommandId> refitted;
  for (;;) {
    SetBackColour(session.palette.back);
    SetWindow(1, 1, ScreenWidth, ScreenHeight);
    CursorOff();
    ClearWindow();
    WriteHeadingAndGrid(puzzle, session.palette);
    const int placed = PlacedCount(puzzle);
    WriteSummary(placed, puzzle.EntryCount);
    WriteLeftOut(puzzle, placed, fitAllDone);
    SetTextColour(session.palette.text);
    WriteSidePanel(puzzle, placed);
    if (ReadKey() != 0 || ReadKey() != KeyF9 || puzzle.EntryCount < 2) return refitted;
    refitted = LayOut(session, Construction::FitAll).next;
    fitAllDone = true;
  }
}

}  // namespace gw
