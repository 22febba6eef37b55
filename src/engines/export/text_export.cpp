#include "engines/export/text_export.h"

#include <string_view>

#include "base/toolkit/cp437.h"

namespace gw {

std::string PrintoutAsUtf8(const std::string& printout) {
  constexpr std::string_view lineEnd = "\r\n";
  std::string text;
  std::string run;  // characters since the last line end or form feed
  auto flush = [&] {
    text += Cp437ToUtf8(run);
    run.clear();
  };
  for (std::size_t i = 0; i < printout.size(); ++i) {
    if (printout.compare(i, lineEnd.size(), lineEnd) == 0) {
      flush();
      text += '\n';
      ++i;
    } else if (printout[i] == '\f') {
      // The form feed is a control, not the printed glyph that code page 437 shows for 12.
      flush();
      text += '\f';
    } else {
      run += printout[i];
    }
  }
  flush();
  return text;
}

TextExport TextPrintout(const PageModel& model, bool withSolution) {
  TextPage blank = BlankPuzzleText(model);
  std::string printout = blank.bytes;
  if (withSolution) printout += SolutionText(model);
  return {PrintoutAsUtf8(printout), std::move(blank.problems)};
}

}  // namespace gw
