#include "engines/export/export_format.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/toolkit/utilities.h"
#include "engines/export/html_page.h"
#include "engines/export/ipuz.h"
#include "engines/export/text_export.h"
#include "engines/printing/clue_lists.h"
#include "engines/printing/pdf_pages.h"

namespace gw {
namespace {

constexpr std::array<std::pair<ExportFormat, const char*>, 4> Names = {{
    {ExportFormat::Pdf, "pdf"},
    {ExportFormat::Ipuz, "ipuz"},
    {ExportFormat::Txt, "txt"},
    {ExportFormat::Html, "html"},
}};

ExportResult Done(std::string bytes) { return {true, std::move(bytes), "", {}}; }

ExportResult Pdf(const PageModel& model, bool withSolution) {
  PdfResult pdf = RenderPdf(model, PdfOptions{SystemPaper(), true, withSolution});
  if (!pdf.Ok) return {false, "", std::move(pdf.Error), {}};
  return Done(std::move(pdf.Bytes));
}

// The clues of a list with a word too long for a printed line, each laid out alone, named as
// the puzzle numbers them.
void NameLongWords(const std::vector<PageClue>& clues, const char* direction, std::vector<std::string>& warnings) {
  for (const PageClue& clue : clues) {
    ClueColumn alone;
    ClearClueColumn(alone);
    if (AddClue(clue, alone) == LayoutProblem::WordTooLong)
      warnings.push_back("Clue " + std::to_string(clue.Number) + " " + direction +
                         " contains a word which is too long!");
  }
}

ExportResult Text(const PageModel& model, bool withSolution) {
  TextExport text = TextPrintout(model, withSolution);
  ExportResult result = Done(std::move(text.Text));
  const bool longWords = std::find(text.Problems.begin(), text.Problems.end(), LayoutProblem::WordTooLong) !=
                         text.Problems.end();
  if (longWords) {
    NameLongWords(model.Across, "Across", result.Warnings);
    NameLongWords(model.Down, "Down", result.Warnings);
  }
  for (LayoutProblem problem : text.Problems)
    if (problem != LayoutProblem::WordTooLong) result.Warnings.push_back(LayoutProblemMessage(problem));
  return result;
}

}  // namespace

const char* FormatName(ExportFormat format) {
  for (const auto& [each, name] : Names)
    if (each == format) return name;
  return "";
}

std::optional<ExportFormat> FormatNamed(const std::string& name) {
  const std::string wanted = UpperCase(name);
  for (const auto& [format, each] : Names)
    if (wanted == UpperCase(each)) return format;
  return std::nullopt;
}

std::optional<ExportFormat> FormatOfFileName(const std::string& path) {
  const auto dot = path.rfind('.');
  const auto slash = path.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::nullopt;
  return FormatNamed(path.substr(dot + 1));
}

ExportResult RenderExport(const PageModel& whole, ExportFormat format, bool withSolution, bool wholeGrid) {
  // The text printout stays the printer's, whole; the others show the used squares only.
  const PageModel model = wholeGrid || format == ExportFormat::Txt ? whole : CutToUsedSquares(whole);
  switch (format) {
    case ExportFormat::Pdf:
      return Pdf(model, withSolution);
    case ExportFormat::Ipuz:
      // Two-space indents keep the file readable; the characters stay UTF-8, not escapes.
      return Done(IpuzDocument(model, withSolution).dump(2) + "\n");
    case ExportFormat::Txt:
      return Text(model, withSolution);
    case ExportFormat::Html:
      return Done(HtmlPage(model, withSolution));
  }
  return {false, "", "unknown format", {}};
}

}  // namespace gw
