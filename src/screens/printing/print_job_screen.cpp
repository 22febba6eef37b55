/*
 * Supplies the screen side of ending a print job: it hands the printer engine a watch object
 * through which the engine shows progress, asks whether to stop, and asks before replacing a file.
 */
#include "screens/printing/print_job_screen.h"

#include <string>

#include "base/toolkit/cp437.h"
#include "engines/printers/printer.h"
#include "screens/console/boxes.h"
#include "screens/console/console.h"

namespace gw {
namespace {

// A small box in the middle of the screen while a print command runs; Esc ends the command.
class ScreenJobWatch : public JobWatch {
 public:
  explicit ScreenJobWatch(const Palette& palette) : palette_(palette) {}

  void Started() override {
    const std::string text = "Printing...";
    // The text's 11 characters give a width of 16, which leaves room for the frame around it.
    const int w = static_cast<int>(text.size()) + 5;
    OpenCentredBox(w, 11, 2, palette_.text, palette_.back);
    DrawFrame(2, 1, w, 2);
    SetTextColour(Yellow);
    WriteAt(4, 2, text);
    SetTextColour(palette_.text);
    SetWindow(1, 1, ScreenWidth, ScreenHeight);
    PresentScreen();
  }
  bool StopAsked(int ms) override { return EscPressedWithin(ms); }
  bool MayReplace(const std::string& name) override {
    return AskYesNo(8, " " + Utf8ToCp437(name) + " is there already. Replace it? ") == 'Y';
  }

 private:
  const Palette& palette_;
};

}  // namespace

PrinterMessage EndPrintJob(const Palette& palette, bool printed) {
  ScreenJobWatch watch(palette);
  // The argument types select the engine's overload taking a watch, so this is no recursion.
  return EndPrintJob(printed, watch);
}

}  // namespace gw
