// The text printout as a UTF-8 file, and the names of the export formats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/export/export_format.h"
#include "engines/export/text_export.h"

namespace gw {
namespace {

TEST(TextExportTest, PrinterBytesBecomeUtf8LinesWithTheirFormFeeds) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"Sums\r\n", "Sums\n"},
      {"\xB1\xDA\xC4\xBF 1\r\n\xB3 \xB3\r\n", "\u2592\u250C\u2500\u2510 1\n\u2502 \u2502\n"},
      {"Caf\x82 \x9C" "5\r\n\f\r\n", "Caf\u00E9 \u00A35\n\f\n"},
      // two pages: each keeps its form feed line
      {"a\r\n\f\r\nb\r\n\f\r\n", "a\n\f\nb\n\f\n"},
      // a line end split from its CR is no line end; the CR is printed as it stands
      {"a\rb\r\n", "a\u266Ab\n"},
  };
  for (const auto& [printout, text] : cases) EXPECT_EQ(PrintoutAsUtf8(printout), text) << printout;
}

TEST(TextExportTest, FormatsAreNamedByTheirExtensionInAnyCase) {
  const std::pair<std::string, std::optional<ExportFormat>> cases[] = {
      {"music.pdf", ExportFormat::Pdf},   {"MUSIC.PDF", ExportFormat::Pdf},
      {"a/b.Ipuz", ExportFormat::Ipuz},   {"music.txt", ExportFormat::Txt},
      {"music.HTML", ExportFormat::Html}, {"music.tar.txt", ExportFormat::Txt},
      {"music.htm", std::nullopt},        {"music", std::nullopt},
      {"music.", std::nullopt},           {"week.1/music", std::nullopt},
      {"pdf", std::nullopt},              {"", std::nullopt},
  };
  for (const auto& [name, format] : cases) EXPECT_EQ(FormatOfFileName(name), format) << name;
  for (ExportFormat format : {ExportFormat::Pdf, ExportFormat::Ipuz, ExportFormat::Txt, ExportFormat::Html})
    EXPECT_EQ(FormatNamed(FormatName(format)), format) << FormatName(format);
  EXPECT_EQ(FormatNamed("IPUZ"), ExportFormat::Ipuz);
  EXPECT_EQ(FormatNamed("text"), std::nullopt);
}

// The layout's problems become warning lines as they are, with no blank of a message box.
TEST(TextExportTest, AFullClueListIsWarnedOfWithoutTheBlanksOfItsBox) {
  PageModel model;
  model.Title = "Lists";
  model.Width = model.Height = 3;
  model.Squares.resize(9);
  std::string fourLines;  // a word of 19 letters fills a line
  for (int line = 1; line <= 4; ++line) fourLines += std::string(19, 'w') + " ";
  fourLines += "end";
  for (int entry = 1; entry <= 40; ++entry) model.Across.push_back(PageClue{entry, fourLines, entry});
  const ExportResult result = RenderExport(model, ExportFormat::Txt, false, true);
  ASSERT_TRUE(result.Ok) << result.Error;
  EXPECT_EQ(result.Warnings, std::vector<std::string>{"The clue list is full: the clues that follow are left out!"});
}

}  // namespace
}  // namespace gw
