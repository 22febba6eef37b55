/*
 * Turns a page model into the bytes of an output file, with warnings for the user. The table
 * Formats ties each name and extension to a writer function, and the lookups and the joined lists
 * of words all read that table, so a new row reaches them without further change. A caller picks a
 * row by name or by file name and hands it to RenderExport, which cuts the model to its used
 * squares where the row asks for it and then calls the row's writer.
 */
#include "engines/export/export_format.h"

#include <algorithm>
#include <utility>

#include "base/toolkit/utilities.h"
#include "engines/export/html_page.h"
#include "engines/export/ipuz.h"
#include "engines/export/text_export.h"
#include "engines/pages/clue_lists.h"
#include "engines/pages/pdf_pages.h"

namespace gw {
namespace {

ExportResult Done(std::string bytes) { return {std::move(bytes), {}}; }

Outcome<ExportResult> Pdf(const PageModel& model, bool withSolution) {
  Outcome<PdfResult> pdf = RenderPdf(model, PdfOptions{SystemPaper(), true, withSolution});
  if (!pdf.ok()) return Failure{pdf.message()};
  return Done(std::move(pdf.value().bytes));
}

// The clues of a list with a word too long for a printed line, each laid out alone, named as
// the puzzle numbers them.
void NameLongWords(const std::vector<PageClue>& clues, const char* direction, std::vector<std::string>& warnings) {
  // The column is cleared for each clue, so a problem that AddClue reports belongs to this clue
  // and not to an earlier one.
  for (const PageClue& clue : clues) {
    ClueColumn alone;
    ClearClueColumn(alone);
    if (AddClue(clue, alone) == LayoutProblem::WordTooLong)
      warnings.push_back("Clue " + std::to_string(clue.number) + " " + direction +
                         " contains a word which is too long!");
  }
}

Outcome<ExportResult> Text(const PageModel& model, bool withSolution) {
  TextExport text = TextPrintout(model, withSolution);
  ExportResult result = Done(std::move(text.text));
  // The clues are laid out a second time only when the printout met such a word, since the problem
  // kind alone does not tell which clue holds it.
  const bool longWords =
      std::find(text.problems.begin(), text.problems.end(), LayoutProblem::WordTooLong) != text.problems.end();
  if (longWords) {
    NameLongWords(model.across, "Across", result.warnings);
    NameLongWords(model.down, "Down", result.warnings);
  }
  // Words too long are skipped here because the warnings above already name their clues.
  for (LayoutProblem problem : text.problems)
    if (problem != LayoutProblem::WordTooLong) result.warnings.push_back(LayoutProblemMessage(problem));
  return result;
}

// Two-space indents keep the file readable; the characters stay UTF-8, not escapes.
Outcome<ExportResult> Ipuz(const PageModel& model, bool withSolution) {
  return Done(IpuzDocument(model, withSolution).dump(2) + "\n");
}

Outcome<ExportResult> Html(const PageModel& model, bool withSolution) { return Done(HtmlPage(model, withSolution)); }

// The text printout stays the printer's, whole; the others show the used squares only.
// clang-format off
constexpr ExportFormat Formats[] = {
    {"pdf", "pdf", "PDF", nullptr, true, Pdf},
    {"ipuz", "ipuz", "ipuz", nullptr, true, Ipuz},
    {"txt", "txt", "text", nullptr, false, Text},
    {"html", "html", "web page", "a page pupils solve in a browser", true, Html},
};
// clang-format on

}  // namespace

std::span<const ExportFormat> ExportFormats() { return Formats; }

const ExportFormat* FormatNamed(const std::string& name) {
  const std::string wanted = UpperCase(name);
  // The pointer returned leads into the constant table, so it stays valid and the caller must not
  // free it.
  for (const ExportFormat& format : Formats)
    if (wanted == UpperCase(format.name)) return &format;
  return nullptr;
}

const ExportFormat* FormatOfFileName(const std::string& path) {
  const auto dot = path.rfind('.');
  const auto slash = path.rfind('/');
  // A dot before the last slash belongs to a directory: "out.d/puzzle" has no extension, while
  // "a.b/puzzle.PDF" gives "PDF".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return nullptr;
  const std::string wanted = UpperCase(path.substr(dot + 1));
  for (const ExportFormat& format : Formats)
    if (wanted == UpperCase(format.extension)) return &format;
  return nullptr;
}

std::string JoinedFormats(std::string (*word)(const ExportFormat&), const char* between, const char* last) {
  std::vector<std::string> words;
  // Empty words go before the joining, so that last stands before the final word actually shown.
  for (const ExportFormat& format : Formats)
    if (std::string each = word(format); !each.empty()) words.push_back(std::move(each));
  std::string joined;
  // The test for the first word comes before the one for the last, so a single word gets no
  // separator. Three words a, b, c take "", between and last in turn.
  for (std::size_t i = 0; i < words.size(); ++i)
    joined += (i == 0 ? "" : i + 1 == words.size() ? last : between) + words[i];
  return joined;
}

std::string FormatChoices() {
  return JoinedFormats([](const ExportFormat& format) { return std::string(format.name); }, ", ", " or ");
}

Outcome<ExportResult> RenderExport(const PageModel& whole, const ExportFormat& format, bool withSolution,
                                   bool wholeGrid) {
  // Either condition keeps the whole grid, so for txt the wholeGrid argument changes nothing.
  return format.write(wholeGrid || !format.usedSquaresOnly ? whole : CutToUsedSquares(whole), withSolution);
}

}  // namespace gw
