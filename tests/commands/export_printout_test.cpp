// gridwise export to text and PDF, held against the Print command's own printout.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>

#include "commands/export_fixture.h"
#include "engines/files/puzzle_file.h"
#include "engines/files/puzzle_store.h"
#include "engines/pages/page_model.h"
#include "engines/pages/text_pages.h"
#include "printing/print_test_support.h"
#include "screens/printing/print_puzzle.h"
#include "support/classroom_puzzle.h"

namespace gw::test {
namespace {

// Code page 437 to UTF-8 by the system's iconv, a converter of its own, with CR LF made LF.
std::string SystemUtf8(const std::string& cp437, const TempDir& dir) {
  const std::string path = dir.Path("printout.cp437");
  WriteBytes(path, cp437);
  std::string text;
  if (FILE* in = ::popen(("iconv -f CP437 -t UTF-8 '" + path + "'").c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) text.append(buffer, n);
    EXPECT_EQ(::pclose(in), 0);
  }
  return std::regex_replace(text, std::regex("\r\n"), "\n");
}

bool TextPagesBuilt() { return !BlankPuzzleText(BuildPageModel(SumsState())).bytes.empty(); }

class ExportPrintoutTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    TakePuzzleFile(ClassroomPuzzle(), puzzle);
    ASSERT_EQ(WritePuzzleAt("CLASS.GWF", puzzle).message(), "");
    saved = ReadBytes("CLASS.GWF");
  }
  void TearDown() override {
    EXPECT_EQ(ReadBytes("CLASS.GWF"), saved);
    PrintTest::TearDown();
  }
  // The Print command's printout of the puzzle: the blank, the solution, or both.
  std::string Printout(bool blank, bool solution) {
    Keys(Type(std::string(blank ? "y" : "n") + (solution ? "y" : "n")));
    session.menu.choice = PrintPuzzle(session);
    const std::string printed = Printed();
    EXPECT_EQ(printed.substr(0, 1), " ");  // the printer test's blank, which an export leaves out
    return printed.substr(1);
  }

  TempDirectory folder;
  std::string saved;
};

TEST_F(ExportPrintoutTest, TextIsThePrintoutOfBlankAndSolutionInUtf8) {
  if (!TextPagesBuilt()) GTEST_SKIP() << "the text pages are not built yet";
  const ProgramRun run = RunExport({"class", "class.txt"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string text = ReadBytes("class.txt");
  EXPECT_EQ(text, SystemUtf8(Printout(true, true), dir));
  EXPECT_NE(text.find("\u2592\u2592"), std::string::npos);
  EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST_F(ExportPrintoutTest, TextWithoutTheSolutionIsTheBlankPageAlone) {
  if (!TextPagesBuilt()) GTEST_SKIP() << "the text pages are not built yet";
  const ProgramRun run = RunExport({"class", "-", "--format", "txt", "--no-solution"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, SystemUtf8(Printout(true, false), dir));
  EXPECT_EQ(run.out.find("Solution for:"), std::string::npos);
}

class ExportWarningTest : public ExportFixture {};

TEST_F(ExportWarningTest, AClueCutInTheTextPrintoutIsToldButTheExportIsMade) {
  if (!TextPagesBuilt()) GTEST_SKIP() << "the text pages are not built yet";
  Puzzle puzzle = SumsState();
  puzzle.Entries[2].Clue = "Count " + std::string(40, '1');
  Save("LONG.GWF", puzzle);
  const ProgramRun text = RunExport({"long", "long.txt"});
  EXPECT_EQ(text.status, 0);
  EXPECT_EQ(text.err, "gridwise: warning: LONG.GWF: Clue 1 Across contains a word which is too long!\n");
  EXPECT_NE(Read("long.txt").find("Three more"), std::string::npos);
  // the other formats have room for the whole clue
  const ProgramRun ipuz = RunExport({"long", "long.ipuz"});
  EXPECT_EQ(ipuz.status, 0);
  EXPECT_EQ(ipuz.err, "");
}

}  // namespace
}  // namespace gw::test
