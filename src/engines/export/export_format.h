// The formats a puzzle is exported to, and the rendering of a page model in each of them.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/toolkit/outcome.h"
#include "engines/pages/page_model.h"

namespace gw {

struct ExportResult {
  std::string bytes;                  // the whole output
  std::vector<std::string> warnings;  // what the output could not show, for the user
};

// One format of the table: a new format is a row and its writer.
struct ExportFormat {
  const char* name;       // as --format takes it, in any case
  const char* extension;  // of an output file that picks it, in any case, without the dot
  const char* noun;       // what the help says it writes: "a PDF, ipuz, text or web page"
  const char* gloss;      // what the help adds after its extension, or nullptr
  bool usedSquaresOnly;   // shows the columns and rows used only, unless the whole grid is asked for
  // The model, ordered and numbered, with or without the answers.
  Outcome<ExportResult> (*write)(const PageModel& model, bool withSolution);
};

std::span<const ExportFormat> ExportFormats();
// The format of that name, any case; nullptr for none.
const ExportFormat* FormatNamed(const std::string& name);
// The format a file name's extension stands for, any case; nullptr for none.
const ExportFormat* FormatOfFileName(const std::string& path);

// A word for each format (an empty word leaves it out), joined as a sentence lists them:
// "a, b or c" with last " or ", "a|b|c" with both "|".
std::string JoinedFormats(std::string (*word)(const ExportFormat&), const char* between, const char* last);
// The names, as a sentence offers them: "pdf, ipuz, txt or html".
std::string FormatChoices();

// The model (ordered and numbered as the blank printout does it) in the format; without the
// solution, no answers at all. Or why it could not be made, for the user.
Outcome<ExportResult> RenderExport(const PageModel& model, const ExportFormat& format, bool withSolution,
                                   bool wholeGrid = false);

}  // namespace gw
