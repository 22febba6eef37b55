// The formats a puzzle is exported to, and the rendering of a page model in each of them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engines/printing/page_model.h"

namespace gw {

enum class ExportFormat { Pdf, Ipuz, Txt, Html };

// "pdf", "ipuz", "txt" or "html": the name --format takes and the file extension.
const char* FormatName(ExportFormat format);
// The format of that name, any case.
std::optional<ExportFormat> FormatNamed(const std::string& name);
// The format a file name's extension stands for, any case.
std::optional<ExportFormat> FormatOfFileName(const std::string& path);

struct ExportResult {
  bool Ok = false;
  std::string Bytes;                  // the whole output
  std::string Error;                  // for the user, when not Ok
  std::vector<std::string> Warnings;  // what the output could not show, for the user
};

// The model (ordered and numbered as the blank printout does it) in the format; without the
// solution, no answers at all.
ExportResult RenderExport(const PageModel& model, ExportFormat format, bool withSolution, bool wholeGrid = false);

}  // namespace gw
