// The command line of gridwise export, read into a request or refused as a usage error.
#include <gtest/gtest.h>

#include "commands/export_arguments.h"

namespace gw {
namespace {

// One command line, without the word export, and the request it has to give.
struct Case {
  Arguments args;
  std::string puzzle, output;
  std::string format;  // its name
  // True unless the line has --no-solution.
  bool withSolution;
};

// Formats are recognised whatever their case, from the extension (Music.IPUZ) as from the option
// (--format=TXT), while the output keeps its name as typed. Options may stand before, between or
// after the names. The last case has dots in both folders, and only the extension of the last part
// of the path counts.
TEST(ExportArgumentsTest, SoundLinesGiveTheirRequest) {
  // clang-format off
  const Case cases[] = {
      {{"music", "music.pdf"}, "music", "music.pdf", "pdf", true},
      {{"music", "Music.IPUZ"}, "music", "Music.IPUZ", "ipuz", true},
      {{"music", "out/music.txt", "--no-solution"}, "music", "out/music.txt", "txt", false},
      {{"--no-solution", "music", "page.html"}, "music", "page.html", "html", false},
      {{"music", "-", "--format", "ipuz"}, "music", "-", "ipuz", true},
      {{"music", "-", "--format=TXT", "--no-solution"}, "music", "-", "txt", false},
      {{"-f", "pdf", "music", "-"}, "music", "-", "pdf", true},
      // --format wins over the extension, as in other converters
      {{"music", "music.txt", "--format", "html"}, "music", "music.txt", "html", true},
      {{"music", "notes", "--format", "txt"}, "music", "notes", "txt", true},
      // after --, names that look like options are names
      {{"--", "-odd", "--no-solution.pdf"}, "-odd", "--no-solution.pdf", "pdf", true},
      {{"lessons/week.1/music.gwf", "out.d/music.pdf"}, "lessons/week.1/music.gwf", "out.d/music.pdf", "pdf",
       true},
  };
  // clang-format on
  for (const Case& c : cases) {
    const Outcome<ParsedExport> parsed = ParseExportArguments(c.args);
    const std::string line = ::testing::PrintToString(c.args);
    // ASSERT rather than EXPECT, because the lines below read the parsed value, which a refused
    // line does not have.
    ASSERT_TRUE(parsed.ok()) << line << ": " << parsed.message();
    EXPECT_FALSE(parsed->help) << line;
    EXPECT_EQ(parsed->request.puzzleName, c.puzzle) << line;
    EXPECT_EQ(parsed->request.output, c.output) << line;
    // The request points to its format, so the name is compared and not the pointer.
    EXPECT_EQ(parsed->request.format->name, c.format) << line;
    EXPECT_EQ(parsed->request.withSolution, c.withSolution) << line;
  }
}

// An option without a value and one with an empty value differ: "--format" at the end of the line
// needs a format, while "--format=" names the unknown format ''. An option that takes no value is
// unknown as a whole when given one, as --no-solution=yes is. In week.1/music the dot belongs to
// the folder, so there is no extension to go by.
TEST(ExportArgumentsTest, UsageErrorsSayWhatIsWrong) {
  // clang-format off
  const std::pair<Arguments, std::string> cases[] = {
      {{}, "missing PUZZLE and OUTPUT"},
      {{"music"}, "missing OUTPUT"},
      {{"music", "a.pdf", "b.pdf"}, "unexpected argument b.pdf"},
      {{"music", "a.pdf", "--solution"}, "unknown option --solution"},
      {{"music", "a.pdf", "--no-solution=yes"}, "unknown option --no-solution=yes"},
      {{"music", "a.pdf", "-x"}, "unknown option -x"},
      {{"music", "-"}, "standard output (-) needs --format with pdf, ipuz, txt or html"},
      {{"music", "music.doc"}, "cannot tell the format of music.doc"},
      {{"music", "music"}, "cannot tell the format of music"},
      {{"music", "week.1/music"}, "cannot tell the format of week.1/music"},
      {{"music", "-", "--format"}, "--format needs a format: pdf, ipuz, txt or html"},
      {{"music", "-", "--format", "docx"}, "unknown format 'docx': choose pdf, ipuz, txt or html"},
      {{"music", "-", "--format="}, "unknown format '': choose pdf, ipuz, txt or html"},
      {{"", "a.pdf"}, "PUZZLE is empty"},
      {{"music", "", "--format", "pdf"}, "OUTPUT is empty"},
  };
  // clang-format on
  for (const auto& [args, error] : cases) {
    const Outcome<ParsedExport> parsed = ParseExportArguments(args);
    EXPECT_FALSE(parsed.ok()) << ::testing::PrintToString(args);
    // Only the start is compared, as long as the expected text, because a message may go on with
    // advice: the one for music.doc continues with the extensions to choose from. A message that
    // is shorter than expected still fails.
    EXPECT_EQ(parsed.message().substr(0, error.size()), error) << ::testing::PrintToString(args);
  }
}

// Each line but the first would be refused without its help option: a missing OUTPUT, too many
// names, an unknown option, a --format without its value. Help therefore has to win wherever it
// stands, even over errors that come after it.
TEST(ExportArgumentsTest, HelpNeedsNothingElse) {
  for (const Arguments& args : {Arguments{"--help"}, Arguments{"music", "-h"}, Arguments{"--help", "a", "b", "c"},
                                Arguments{"--help", "--bogus"}, Arguments{"-h", "-", "--format"}}) {
    const Outcome<ParsedExport> parsed = ParseExportArguments(args);
    ASSERT_TRUE(parsed.ok()) << ::testing::PrintToString(args) << ": " << parsed.message();
    EXPECT_TRUE(parsed->help) << ::testing::PrintToString(args);
  }
}

// The help, the program's --help and the errors offer every format of the table.
TEST(ExportArgumentsTest, HelpAndErrorsNameEveryFormat) {
  const std::string help = ExportHelp();
  std::string summary;
  for (const std::string& line : ExportSummary()) summary += line + "\n";
  // Two refused lines supply the texts: doc is no format, neither as an extension nor as a name.
  // The first error lists extensions with their dots, the second lists bare names.
  const std::string unknownExtension = ParseExportArguments({"music", "music.doc"}).message();
  const std::string unknownName = ParseExportArguments({"music", "-", "--format", "doc"}).message();
  // Going through the table itself means that a format added there fails this test until the help,
  // the summary and both errors offer it.
  for (const ExportFormat& format : ExportFormats()) {
    const std::string dotted = std::string(".") + format.extension;
    EXPECT_NE(help.find(format.name), std::string::npos) << format.name;
    EXPECT_NE(help.find(format.noun), std::string::npos) << format.noun;
    EXPECT_NE(summary.find(dotted), std::string::npos) << summary;
    EXPECT_NE(unknownExtension.find(dotted), std::string::npos) << unknownExtension;
    EXPECT_NE(unknownName.find(format.name), std::string::npos) << unknownName;
  }
  EXPECT_TRUE(ExportUsage().starts_with("usage: gridwise export PUZZLE OUTPUT"));
}

}  // namespace
}  // namespace gw
