#include "printing/printer.h"

#include <cstdlib>

#include "printing/print_puzzle.h"
#include "puzzle/puzzle_state.h"
#include "toolkit/boxes.h"
#include "toolkit/console.h"
#include "toolkit/keys.h"
#include "toolkit/utilities.h"

namespace gw {
namespace {

// A small box in the middle of the screen while a print command runs; Esc ends the command.
class ScreenJobWatch : public JobWatch {
 public:
  void Started() override {
    const std::string text = "Printing...";
    const int w = static_cast<int>(text.size()) + 5;
    const int left = 40 - w / 2;
    SetWindow(left, 11, left + w, 13);
    SetBackColour(Puzzle.BackColour);
    SetTextColour(Puzzle.TextColour);
    ClearWindow();
    DrawFrame(2, 1, w, 2);
    SetTextColour(Yellow);
    WriteAt(4, 2, text);
    SetTextColour(Puzzle.TextColour);
    SetWindow(1, 1, ScreenWidth, ScreenHeight);
    PresentScreen();
  }
  bool StopAsked(int ms) override {
    const std::optional<KeyPress> key = CurrentTerminal().KeyWithin(ms);
    return key && !key->extended && key->code == KeyEsc;
  }
};

std::unique_ptr<PrinterPort>& Port() {
  static std::unique_ptr<PrinterPort> port;
  return port;
}

PrinterPort& CurrentPort() {
  if (!Port()) OpenPrinter();
  return *Port();
}

}  // namespace

std::string PrinterPort::TestFailure() const { return NoPrinterMessage; }

std::unique_ptr<PrinterPort> MakePrinter(const std::string& setting) {
  if (setting.empty()) return MakePathPrinter("/dev/lp0", false);
  if (setting.front() == '|') return MakeCommandPrinter(setting.substr(1));
  // The PDF settings are told apart in any case.
  const std::string upper = UpperCase(setting);
  if (upper.starts_with("PDF|")) return MakePdfCommandPrinter(setting.substr(4));
  if (upper.ends_with(".PDF")) return MakePdfFilePrinter(setting);
  // A device that is missing (a USB printer unplugged) is no printer, never a new file in /dev.
  return MakePathPrinter(setting, !setting.starts_with("/dev/"));
}

void OpenPrinter() {
  const char* setting = std::getenv("GRIDWISE_PRINTER");
  Port() = MakePrinter(setting != nullptr ? setting : "");
}

void UsePrinter(std::unique_ptr<PrinterPort> port) { Port() = std::move(port); }

bool PrinterTest() { return CurrentPort().Test(); }

bool PrintText(const std::string& text) { return CurrentPort().Write(text); }

std::string EndPrintJob(bool printed) {
  ScreenJobWatch watch;
  return CurrentPort().EndJob(printed, watch);
}

std::string PrinterTestFailure() { return CurrentPort().TestFailure(); }

bool PrinterTypesets() { return CurrentPort().Typesets(); }

void TypesetPrintout(const PageModel& model, Printout printout) { CurrentPort().TakePrintout(model, printout); }

}  // namespace gw
