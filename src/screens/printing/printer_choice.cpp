/*
 * Finds a substitute printer for the current job, with a general list box to choose from. The
 * installed CUPS printers are offered with PDF files as the last choice; without printers a plain
 * question takes the list's place. The choice is installed for the job only once the user has
 * settled on it, so cancelling changes nothing.
 */
#include "screens/printing/printer_choice.h"

#include <algorithm>

#include "base/toolkit/cp437.h"
#include "engines/printers/printer.h"
#include "screens/console/boxes.h"
#include "screens/console/console.h"
#include "screens/console/list_picker.h"

namespace gw {
namespace {

constexpr int ListTop = 6;
constexpr int MostShown = 10;  // the box stays above the status bar
constexpr std::size_t LongestChoice = 60;
const char* const ListGuide = "Up/Down and Enter to choose, Esc to cancel";
const char* const NoPrinterQuestion = " No printer was found. Save the printouts as PDF files instead? ";

struct ListBox {
  int width = 0, shown = 0;
};

ListBox OpenListBox(const std::string& heading, const std::vector<std::string>& choices) {
  std::size_t longest = std::string(ListGuide).size();
  // The 2 is for the blanks that each line starts with; a choice of 70 characters counts as 62.
  for (const std::string& choice : choices) longest = std::max(longest, std::min(choice.size(), LongestChoice) + 2);
  ListBox box;
  // The guide's 42 characters set the least width, 48; a longest line of 62 makes it 68.
  box.width = static_cast<int>(std::max(longest, heading.size())) + 6;
  // Longer lists scroll: 14 choices still show 10 rows, in a box of height 14.
  box.shown = std::min(static_cast<int>(choices.size()), MostShown);
  const int height = box.shown + 4;
  CursorOff();
  OpenCentredBox(box.width, ListTop, height, Yellow, Green);
  WriteAt(4, height, ListGuide);
  DrawFrame(2, 1, box.width, height);
  WriteAt(4, 1, " " + heading + " ");
  return box;
}

}  // namespace

std::optional<std::size_t> ChooseFromList(const std::string& heading, const std::vector<std::string>& choices) {
  if (choices.empty()) return std::nullopt;
  const ListBox box = OpenListBox(heading, choices);
  const int room = box.width - 3;
  ListPicker picker;
  picker.place = {.left = 3, .top = 3, .rows = box.shown, .room = room};
  picker.colours = {.text = Yellow, .back = Green, .chosenText = Black, .chosenBack = LightGrey};
  picker.ends = PickerEnds::GoRound;
  picker.lineOf = [&choices, room](std::size_t k) {
    std::string text = "  " + choices[k].substr(0, LongestChoice);
    // Only ever pads: the room is at least 3 more than the longest line, so no choice is cut here.
    text.resize(static_cast<std::size_t>(room), ' ');
    return text;
  };
  const std::optional<std::size_t> taken = PickFromList(picker, choices.size());
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
  return taken;
}

bool ChooseStandInPrinter() {
  const std::vector<std::string> printers = CupsPrinters();
  if (printers.empty()) {
    if (AskYesNo(8, NoPrinterQuestion) == 'N') return false;
    UseForThisJob(MakePdfFilesPrinter());
    return true;
  }
  std::vector<std::string> choices;
  // Converted for display only; the printer is made from the name as CUPS gave it.
  for (std::size_t k = 0; k < printers.size(); ++k) choices.push_back(Utf8ToCp437(printers[k]));
  choices.push_back(SavePdfChoice);
  const std::optional<std::size_t> chosen = ChooseFromList("Print on which printer?", choices);
  if (!chosen) return false;
  // The choices keep the printers' order, so with 3 printers 0 to 2 are printers and 3 is the PDF
  // choice.
  UseForThisJob(*chosen < printers.size() ? MakeCupsPrinter(printers[*chosen]) : MakePdfFilesPrinter());
  return true;
}

}  // namespace gw
