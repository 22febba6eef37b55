#include "screens/printing/printer_messages.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "screens/console/boxes.h"
#include "screens/console/console.h"

namespace gw {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, MessageBoxRoom - 2));
  return lines;
}

// A box of several lines in the middle of the screen, white on green for a job done and on red
// for a failure, as the message box; waits for any key.
void ReportBox(const std::vector<std::string>& lines, bool done) {
  std::size_t longest = 14;
  for (const std::string& line : lines) longest = std::max(longest, line.size());
  const int w = static_cast<int>(longest) + 6;
  const int h = static_cast<int>(lines.size()) + 3;
  CursorOff();
  OpenCentredBox(w, 12 - h / 2, h, White, done ? Green : Red);
  for (std::size_t k = 0; k < lines.size(); ++k) WriteLineAt(4, 2 + static_cast<int>(k), lines[k]);
  WriteLineAt(w / 2 - 7, h, "Hit any key...");
  DrawFrame(2, 1, w, h);
  ReadWholeKey();
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
}

bool IsReport(const PrinterMessage& message) { return message.done || message.text.find('\n') != std::string::npos; }

}  // namespace

void ShowJobReport(const PrinterMessage& message, const Palette& palette) {
  if (IsReport(message)) {
    // On a clear screen: the questions of the printouts are answered.
    SetWindow(1, 1, ScreenWidth, ScreenHeight);
    SetBackColour(palette.back);
    ClearWindow();
  }
  ShowPrinterMessage(message);
}

void ShowPrinterMessage(const PrinterMessage& message) {
  if (IsReport(message)) {
    ReportBox(Lines(message.text), message.done);
  } else {
    MessageBox(message.text, message.bare ? BoxPadding::OneBlank : BoxPadding::AsGiven);
  }
}

// The word too long has always been shown as it stands; the full list has its box's blanks.
void ShowLayoutProblem(LayoutProblem problem) {
  MessageBox(LayoutProblemMessage(problem),
             problem == LayoutProblem::ColumnFull ? BoxPadding::OneBlank : BoxPadding::AsGiven);
}

}  // namespace gw
