// The text printout as a UTF-8 file, and the names of the export formats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/export/export_format.h"
#include "engines/export/text_export.h"

namespace gw {
namespace {

TEST(TextExportTest, PrinterBytesBecomeUtf8LinesWithTheirFormFeeds) {
  // clang-format off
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
  // clang-format on
  for (const auto& [printout, text] : cases) EXPECT_EQ(PrintoutAsUtf8(printout), text) << printout;
}

TEST(TextExportTest, FormatsAreNamedByTheirExtensionInAnyCase) {
  // clang-format off
  const std::pair<std::string, const char*> cases[] = {
      {"music.pdf", "pdf"},   {"MUSIC.PDF", "pdf"},     {"a/b.Ipuz", "ipuz"},   {"music.txt", "txt"},
      {"music.HTML", "html"}, {"music.tar.txt", "txt"}, {"music.htm", nullptr}, {"music", nullptr},
      {"music.", nullptr},    {"week.1/music", nullptr}, {"pdf", nullptr},      {"", nullptr},
  };
  // clang-format on
  for (const auto& [name, format] : cases) {
    const ExportFormat* found = FormatOfFileName(name);
    if (format == nullptr)
      EXPECT_EQ(found, nullptr) << name;
    else
      EXPECT_TRUE(found != nullptr && std::string(found->name) == format) << name;
  }
  for (const ExportFormat& format : ExportFormats()) {
    EXPECT_EQ(FormatNamed(format.name), &format) << format.name;
    EXPECT_EQ(FormatOfFileName(std::string("week.") + format.extension), &format) << format.name;
  }
  ASSERT_NE(FormatNamed("IPUZ"), nullptr);
  EXPECT_EQ(FormatNamed("IPUZ"), FormatNamed("ipuz"));
  EXPECT_EQ(FormatNamed("text"), nullptr);
}

// The layout's problems become warning lines as they are, with no blank of a message box.
TEST(TextExportTest, AFullClueListIsWarnedOfWithoutTheBlanksOfItsBox) {
  PageModel model;
  model.title = "Lists";
  model.width = model.height = 3;
  model.squares.resize(9);
  std::string fourLines;  // a word of 19 letters fills a line
  for (int line = 1; line <= 4; ++line) fourLines += std::string(19, 'w') + " ";
  fourLines += "end";
  for (int entry = 1; entry <= 40; ++entry) model.across.push_back(PageClue{entry, fourLines, entry});
  const Outcome<ExportResult> result = RenderExport(model, *FormatNamed("txt"), false, true);
  ASSERT_TRUE(result.ok()) << result.message();
  EXPECT_EQ(result->warnings, std::vector<std::string>{"The clue list is full: the clues that follow are left out!"});
}

}  // namespace
}  // namespace gw
