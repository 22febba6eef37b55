// The printing road in the real program: a puzzle created and given clues, printed to a file and
// to a command, the printout read back through iconv as a user would; the ways the Print command
// ends, the menu item each leaves, and a save after printing.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "screens/console/boxes.h"
#include "support/case_names.h"
#include "support/pdf_reader.h"
#include "support/temp_directory.h"
#include "tmux/print_steps.h"
#include "tmux/road_steps.h"
#include "tmux/tmux_session.h"

namespace gw::test {
namespace {

namespace fs = std::filesystem;

constexpr char NoPrinter[] = " No printer detected- check that it is connected and switched on!";
constexpr char Name[] = "Name:                   Form:";

class PrintingRoadTest : public TmuxTest {};

std::string Blanks(int n) { return std::string(n, ' '); }
// Counts bytes, so text must be ASCII and no longer than width: a negative count would turn into a
// huge string size and throw.
std::string Pad(const std::string& text, int width) { return text + Blanks(width - static_cast<int>(text.size())); }

// Printed lines as the bytes of the printer, each ended by CR LF.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// 40 for the title, 29 for Name and 11 blanks make a line of 80 characters.
std::string TitleLine(const std::string& title) { return Pad(title, 40) + Name + Blanks(11); }

// Two columns of 36 with 4 blanks between them, so the down clue starts after 40 characters, under
// "Down Clues:", which follows 13 characters and 27 blanks.
std::string ClueLine(const std::string& across, const std::string& down) {
  return Pad(across, 36) + "    " + Pad(down, 36);
}

// The printout as the user reads it: converted from code page 437 by iconv.
std::string Utf8Printout(const fs::path& path) {
  // The quotes let the path hold blanks, but not a single quote of its own.
  return CommandOutput("iconv -f CP437 -t UTF-8 '" + path.string() + "'");
}

// Sums as the program builds it on a 5 by 3 grid: 123 down from (1, 1), 345 across from (1, 3).
const std::vector<std::string> SumsEntries = {"123", "345"};
// Matched to SumsEntries by position: "Count up" belongs to 123 and "Three more" to 345.
const std::vector<std::string> SumsClues = {"Count up", "Three more"};

// Four blanks, then two characters for each of the 5 columns: 14 in all, with unused squares left
// blank. A form feed on a line of its own ends the page. This string and SumsBlank must stay above
// SumsPrintout, which is put together from them at start-up in the order they are written.
const std::string SumsSolution =
    Lines({"Solution for: Sums", " ", "    1         ", "    2         ", "    3 4 5     "}) + "\f\r\n";

// Each square takes 3 by 3 characters inside a border of one, so 5 by 3 squares make 17 characters
// by 11 lines, each line with a blank after it. A clue number takes the place of the top left
// corner of its start square.
const std::string SumsBlank = Lines({
                                  TitleLine("Sums"),
                                  " ",
                                  "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒ ",
                                  "▒1─┐▒▒▒▒▒▒▒▒▒▒▒▒▒ ",
                                  "▒│ │▒▒▒▒▒▒▒▒▒▒▒▒▒ ",
                                  "▒└─┘▒▒▒▒▒▒▒▒▒▒▒▒▒ ",
                                  "▒┌─┐▒▒▒▒▒▒▒▒▒▒▒▒▒ ",
                                  "▒│ │▒▒▒▒▒▒▒▒▒▒▒▒▒ ",
                                  "▒└─┘▒▒▒▒▒▒▒▒▒▒▒▒▒ ",
                                  "▒2─┐┌─┐┌─┐▒▒▒▒▒▒▒ ",
                                  "▒│ ││ ││ │▒▒▒▒▒▒▒ ",
                                  "▒└─┘└─┘└─┘▒▒▒▒▒▒▒ ",
                                  "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒ ",
                                  " ",
                                  "Across Clues:" + Blanks(27) + "Down Clues:",
                                  ClueLine("2.  Three more", "1.  Count up"),
                              }) +
                              "\f\r\n";

// The test blank, then the chosen pages.
const std::string SumsPrintout = " " + SumsBlank + SumsSolution;

// Leaves the menu on Print, with both entries placed and both clues given, so a Print can follow
// at once.
void CreateSumsWithClues(TmuxSession& s) {
  CreatePuzzle(s, "Sums", "5", "3", SumsEntries);
  GiveClues(s, SumsEntries, SumsClues);
}

// Both cases of Y are typed, since the questions take either. The second Print must add a whole
// printout with its own leading blank, leaving the first as it was.
TEST_F(PrintingRoadTest, BothPagesGoToAFileThatEachPrintoutIsAppendedTo) {
  TmuxSession s(TmuxOptions().WithEnv("GRIDWISE_PRINTER", "sums.prn"));
  const fs::path file = fs::path(s.WorkDir()) / "sums.prn";
  ToHomeMenu(s);
  EXPECT_TRUE(fs::exists(file)) << "opened at start-up";
  CreateSumsWithClues(s);
  Print(s, "y", "Y");
  const std::string printout = Utf8Printout(file);
  EXPECT_EQ(printout, SumsPrintout);
  // The lines as the Parts measure them, in code page 437 bytes.
  const std::string bytes = ReadBytes(file);
  // One blank, the 80 characters of the title line and CR LF: 83 bytes.
  EXPECT_EQ(bytes.substr(0, 83), " " + TitleLine("Sums") + "\r\n");
  // The blank line takes 3 bytes and the top border 17 + 3, so 23 from offset 83. Each shaded
  // character is one byte here but three in UTF-8, which is why the raw bytes are measured and not
  // the converted text.
  EXPECT_EQ(bytes.substr(83, 23), " \r\n" + std::string(17, '\xB1') + " \r\n");
  // 13 + 27 + 11 = 51 characters of heading, then CR at offset 51 and LF at 52.
  EXPECT_EQ(bytes.find("\n", bytes.find("Across Clues:")) - bytes.find("Across Clues:"), 52u);

  Print(s, "Y", "y");
  EXPECT_EQ(Utf8Printout(file), SumsPrintout + SumsPrintout);
}

// The first printout is made step by step, not with Print, because the file has to be looked for
// while the second question is still open.
TEST_F(PrintingRoadTest, ACommandGetsOneJobForEachPrintCommand) {
  TmuxSession s(TmuxOptions().WithEnv("GRIDWISE_PRINTER", "|cat > other.prn"));
  const fs::path file = fs::path(s.WorkDir()) / "other.prn";
  ToHomeMenu(s);
  CreateSumsWithClues(s);
  Choose(s, PrintItem);
  Answer(s, BlankQuestion, "Y");
  ASSERT_TRUE(s.WaitFor(SolutionQuestion));
  EXPECT_FALSE(fs::exists(file)) << "the job goes to the command when the Print command ends";
  Answer(s, SolutionQuestion, "Y");
  ASSERT_TRUE(WaitForMenuOn(s, PrintItem));
  // Polled, as the file is written by another process and may not be complete when the menu is
  // back.
  ASSERT_TRUE(s.WaitUntil([&] { return Utf8Printout(file) == SumsPrintout; })) << Utf8Printout(file);

  // The next Print command is a job of its own: the command writes its file afresh.
  Print(s, "N", "Y");
  // The shell's > empties the file for each run, so just the second job is left, with a leading
  // blank of its own. Until then the poll may still see the first printout.
  ASSERT_TRUE(s.WaitUntil([&] { return Utf8Printout(file) == " " + SumsSolution; })) << Utf8Printout(file);
}

// The puzzle file of the Sums example, 123 across and 345 down, numbered 1 and 2.
constexpr char SumsFile[] =
    "5\r\n3\r\n2\r\n2\r\nSUMS.TT\r\nSums\r\n"
    "123\r\n1\r\n1\r\nA\r\n1\r\nCount up\r\n"
    "345\r\n3\r\n1\r\nD\r\n2\r\nThree more\r\n"
    "123  \r\n  4  \r\n  5  \r\n";

// Here the placing comes from the file, not from Create: 345 goes down from the last square of
// 123, so the two share the 3, and that square carries the number 2 in the picture.
TEST_F(PrintingRoadTest, TheLoadedSumsExamplePrintsItsPictureCluesAndSolution) {
  TmuxSession s(TmuxOptions().WithEnv("GRIDWISE_PRINTER", "sums.prn"));
  // Binary mode keeps the CR LF pairs as they are. The stream is a temporary, closed at the end of
  // this statement, so the file is complete before the program loads it.
  std::ofstream(fs::path(s.WorkDir()) / "SUMS.GWF", std::ios::binary) << SumsFile;
  ToHomeMenu(s);
  Choose(s, LoadItem);
  ASSERT_TRUE(s.WaitFor("Input the filename"));
  Reply(s, "sums");
  ASSERT_TRUE(s.WaitFor("Press any key to continue."));
  s.Type("x");
  ASSERT_TRUE(WaitForMenuOn(s, PrintItem));
  Print(s, "Y", "Y");
  const std::string expected =
      " " +
      Lines({
          TitleLine("Sums"),
          " ",
          "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒ ",
          "▒1─┐┌─┐2─┐▒▒▒▒▒▒▒ ",
          "▒│ ││ ││ │▒▒▒▒▒▒▒ ",
          "▒└─┘└─┘└─┘▒▒▒▒▒▒▒ ",
          "▒▒▒▒▒▒▒┌─┐▒▒▒▒▒▒▒ ",
          "▒▒▒▒▒▒▒│ │▒▒▒▒▒▒▒ ",
          "▒▒▒▒▒▒▒└─┘▒▒▒▒▒▒▒ ",
          "▒▒▒▒▒▒▒┌─┐▒▒▒▒▒▒▒ ",
          "▒▒▒▒▒▒▒│ │▒▒▒▒▒▒▒ ",
          "▒▒▒▒▒▒▒└─┘▒▒▒▒▒▒▒ ",
          "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒ ",
          " ",
          "Across Clues:                           Down Clues:",
          "1.  Count up                            2.  Three more                      ",
      }) +
      "\f\r\n" + Lines({"Solution for: Sums", " ", "    1 2 3     ", "        4     ", "        5     "}) + "\f\r\n";
  EXPECT_EQ(Utf8Printout(fs::path(s.WorkDir()) / "sums.prn"), expected);
}

// The printer file exists but must stay empty: a refused Print doesn't send the leading blank
// either.
TEST_F(PrintingRoadTest, WithoutEntriesTheMenuLeadsToCreate) {
  TmuxSession s(TmuxOptions().WithEnv("GRIDWISE_PRINTER", "p.prn"));
  ToHomeMenu(s);
  Choose(s, PrintItem);
  ExpectMessage(s, " No numbers have been entered yet! ", CreateItem);
  EXPECT_EQ(ReadBytes(fs::path(s.WorkDir()) / "p.prn"), "");
}

// One entry is still too few to print, but here the menu goes to the entries instead of Create, as
// there is a list to add to.
TEST_F(PrintingRoadTest, WithOneEntryTheMenuLeadsToTheEntries) {
  TmuxSession s(TmuxOptions().WithEnv("GRIDWISE_PRINTER", "p.prn"));
  ToHomeMenu(s);
  CreatePuzzle(s, "One", "5", "3", {"123"});
  Choose(s, PrintItem);
  ExpectMessage(s, " Only one number has been entered so far! ", EditEntriesItem);
  EXPECT_EQ(ReadBytes(fs::path(s.WorkDir()) / "p.prn"), "");
}

// A printer set in GRIDWISE_PRINTER that does not answer; unset, Print offers other ways
// (print_without_printer_road_test.cpp).
struct NoPrinterCase {
  const char* name;
  const char* setting;
  const char* missing;  // a device that must not be made into a file, or nullptr
};

// GoogleTest finds this by the type's namespace and shows the case name for a failing parameter
// instead of its raw bytes.
void PrintTo(const NoPrinterCase& c, std::ostream* os) { *os << c.name; }

class NoPrinterRoadTest : public PrintingRoadTest, public ::testing::WithParamInterface<NoPrinterCase> {};

// No clues are given, yet the message is about the printer: it is checked before the clues, whose
// own message APlacedEntryWithoutAClueLeadsToTheClues expects when the printer works.
TEST_P(NoPrinterRoadTest, IsToldAndTheMenuStaysOnPrint) {
  const char* missing = GetParam().missing;
  if (missing != nullptr && access(missing, F_OK) == 0) GTEST_SKIP() << "this machine has " << missing;
  TmuxOptions options;
  options.WithEnv("GRIDWISE_PRINTER", GetParam().setting);
  TmuxSession s(options);
  ToHomeMenu(s);
  CreatePuzzle(s, "Sums", "5", "3", SumsEntries);
  Choose(s, PrintItem);
  ExpectMessage(s, NoPrinter, PrintItem);
  EXPECT_EQ(s.Screen().find(BlankQuestion), std::string::npos);
  if (GetParam().missing != nullptr) {
    const bool made = fs::is_regular_file(GetParam().missing);
    // Removed before the check reports it: a file left in /dev would make the next run find the
    // path and skip this case.
    if (made) fs::remove(GetParam().missing);  // no device is ever a regular file
    EXPECT_FALSE(made) << "a missing device is never made into a file";
  }
}

// /dev/full can be opened but fails each write with "no space left", so it stands for a printer
// that refuses data. It exists already, hence nullptr for missing.
INSTANTIATE_TEST_SUITE_P(
    Settings, NoPrinterRoadTest,
    ::testing::Values(NoPrinterCase{"Lp0", "/dev/lp0", "/dev/lp0"}, NoPrinterCase{"Refusing", "/dev/full", nullptr},
                      NoPrinterCase{"MissingDevice", "/dev/gridwise-road-no-such-lp", "/dev/gridwise-road-no-such-lp"}),
    test::ByName);

// With both sizes left empty the grid comes out 24 squares wide, so the 24 digits just fit across
// and the entry is placed. Having the frame in the expected text shows that nothing but blanks
// follows the cut.
TEST_F(PrintingRoadTest, APlacedEntryWithoutAClueLeadsToTheClues) {
  TmuxSession s(TmuxOptions().WithEnv("GRIDWISE_PRINTER", "p.prn"));
  ToHomeMenu(s);
  CreatePuzzle(s, "Long", "", "", {"123456789012345678901234", "345"});
  Choose(s, PrintItem);
  // Cut to 40 characters: a blank, the 24 digits and " does not have ".
  ExpectMessage(s, "║ 123456789012345678901234 does not have  ║", EditCluesItem);
  EXPECT_EQ(ReadBytes(fs::path(s.WorkDir()) / "p.prn"), "") << "the test blank waits for a page";
}

// A file or command keeps the test blank until a page follows, so a Print that prints nothing
// leaves no stray blank before the next printout.
TEST_F(PrintingRoadTest, NoToBothQuestionsPrintsNothingAndNoToTheBlankOnlyTheSolution) {
  TmuxSession s(TmuxOptions().WithEnv("GRIDWISE_PRINTER", "p.prn"));
  const fs::path file = fs::path(s.WorkDir()) / "p.prn";
  ToHomeMenu(s);
  CreateSumsWithClues(s);
  Print(s, "n", "N");
  EXPECT_EQ(ReadBytes(file), "");
  // The blank held back by the Print before must not add up with this one: a single blank comes
  // before the solution.
  Print(s, "N", "y");
  EXPECT_EQ(Utf8Printout(file), " " + SumsSolution);
}

// 64 crosses 12345 at the 4, and 99 shares no digit with either, so it stays out. Start squares
// are numbered row by row: 64 on row 2 gets 1 and 12345 on row 3 gets 2, though 12345 was typed
// first.
TEST_F(PrintingRoadTest, ALongClueWrapsAndASaveAfterPrintingKeepsTheNewOrderAndNumbers) {
  TmuxSession s(TmuxOptions().WithEnv("GRIDWISE_PRINTER", "p.prn"));
  ToHomeMenu(s);
  // 12345 across on row 3, 64 down from (4, 2), 99 left out.
  const std::vector<std::string> entries = {"12345", "64", "99"};
  CreatePuzzle(s, "Order", "5", "5", entries);
  // Two clues for three entries: GiveClues ends the list with an empty reply at 99.
  GiveClues(s, entries, {"Count up from one to five, counting every number on the way without a gap", "Eight eights"});
  Print(s, "Y", "N");
  const std::string printout = Utf8Printout(fs::path(s.WorkDir()) / "p.prn");
  // Clues break between words, and further lines are indented by 4 to stand under the text. The
  // second line has 32 characters; " way" would make it 36, and it goes to the next line.
  const std::string clues = Lines({
                                "Across Clues:" + Blanks(27) + "Down Clues:",
                                ClueLine("2.  Count up from one to five,", "1.  Eight eights"),
                                ClueLine("    counting every number on the", ""),
                                ClueLine("    way without a gap", ""),
                            }) +
                            "\f\r\n";
  // Without this a short printout would make the subtraction below wrap round, and substr would
  // throw instead of showing the text.
  ASSERT_GE(printout.size(), clues.size());
  EXPECT_EQ(printout.substr(printout.size() - clues.size()), clues);
  // Column 4 starts after the border and three squares: 1 + 3 * 3 = 10 shaded characters before
  // the number.
  EXPECT_NE(printout.find(Lines({"▒▒▒▒▒▒▒▒▒▒1─┐▒▒▒▒ "})), std::string::npos) << printout;
  EXPECT_NE(printout.find(Lines({"▒2─┐┌─┐┌─┐┌─┐┌─┐▒ "})), std::string::npos) << printout;

  s.Press({"F2"});
  ASSERT_TRUE(s.WaitFor("Input the file name, or type QUIT to abandon: "));
  Reply(s, "order");
  ASSERT_NO_FATAL_FAILURE(PastSavedMessage(s, "ORDER.GWF"));
  // The entries now stand in the order of their numbers, 0, 1 and 2, where they were typed as
  // 12345, 64, 99. The unplaced 99 has position 0, 0, the letter N and an empty clue; the header
  // counts 3 entries, 2 of them placed.
  const std::string expected =
      "5\r\n5\r\n3\r\n2\r\nORDER.TT\r\nOrder\r\n"
      "99\r\n0\r\n0\r\nN\r\n0\r\n\r\n"
      "64\r\n4\r\n2\r\nD\r\n1\r\nEight eights\r\n"
      "12345\r\n1\r\n3\r\nA\r\n2\r\nCount up from one to five, counting every number on the way without a gap\r\n"
      "     \r\n   6 \r\n12345\r\n     \r\n     \r\n";
  EXPECT_EQ(ReadBytes(fs::path(s.WorkDir()) / "ORDER.GWF"), expected);
}

TEST_F(PrintingRoadTest, AWordTooLongIsToldAndThePageIsPrintedWithTheClueCut) {
  TmuxSession s(TmuxOptions().WithEnv("GRIDWISE_PRINTER", "p.prn"));
  ToHomeMenu(s);
  const std::vector<std::string> entries = {"123456789012345678901234", "345"};
  CreatePuzzle(s, "Long", "", "", entries);
  GiveClues(s, entries, {"Onetwothreefourfivesixseveneightnine and so on", "Three more"});
  // Print can't be used here, since the message comes between the two questions and needs a key of
  // its own.
  Choose(s, PrintItem);
  Answer(s, BlankQuestion, "Y");
  ASSERT_TRUE(s.WaitFor("Clue contains a word which is too long!"));
  // 39 characters of text and a blank inside the frame make 42, with 19 blanks on either side for
  // the 80 columns.
  EXPECT_EQ(s.Row(11), Blanks(19) + "║Clue contains a word which is too long! ║" + Blanks(19));
  EXPECT_EQ(s.ColourAt(11, 30), (CellColours{White, Red}));
  EXPECT_EQ(s.Row(5), Blanks(80)) << "the screen is cleared while the page is printed";
  s.Type("x");
  Answer(s, SolutionQuestion, "N");
  ASSERT_TRUE(WaitForMenuOn(s, PrintItem));
  const std::string printout = Utf8Printout(fs::path(s.WorkDir()) / "p.prn");
  // 24 by 14 squares: a picture of 74 characters by 44 lines, between the title and the clues.
  std::vector<std::string> lines;
  std::istringstream in(printout);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // Title and blank line, 44 lines of picture, then a blank line, the heading, one line of clues
  // and the form feed. Splitting at LF leaves the CR on each line.
  ASSERT_EQ(lines.size(), 2u + 44 + 4) << printout;
  EXPECT_EQ(lines[0], " " + TitleLine("Long") + "\r");
  // The 24 digits across on row 3, numbered 1; 345 down from its third square, numbered 2.
  for (int l = 2; l <= 8; ++l) EXPECT_EQ(lines[l], Repeat("▒", 74) + " \r") << l;
  // The top line of grid row r is lines[3 * r], after the two title lines and the border: row 3
  // starts at 9, and row 5, where 345 ends, has its last line at 17.
  EXPECT_EQ(lines[9], "▒1─┐┌─┐2─┐" + Repeat("┌─┐", 21) + "▒ \r");
  EXPECT_EQ(lines[10], "▒" + Repeat("│ │", 24) + "▒ \r");
  EXPECT_EQ(lines[11], "▒" + Repeat("└─┘", 24) + "▒ \r");
  EXPECT_EQ(lines[12], "▒" + Repeat("▒", 6) + "┌─┐" + Repeat("▒", 63) + "▒ \r");
  EXPECT_EQ(lines[17], "▒" + Repeat("▒", 6) + "└─┘" + Repeat("▒", 63) + "▒ \r");
  for (int l = 18; l <= 45; ++l) EXPECT_EQ(lines[l], Repeat("▒", 74) + " \r") << l;
  EXPECT_EQ(lines[46], " \r");
  EXPECT_EQ(lines[47], "Across Clues:" + Blanks(27) + "Down Clues:\r");
  // The clue is cut before its overlong first word, so nothing of it is printed, "and so on"
  // included, and the number stands alone.
  EXPECT_EQ(lines[48], ClueLine("1.", "2.  Three more") + "\r");
  EXPECT_EQ(lines[49], "\f\r");
}

}  // namespace
}  // namespace gw::test
