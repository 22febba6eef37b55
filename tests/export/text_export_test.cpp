// The text printout as a UTF-8 file, and the names of the export formats.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace gw
