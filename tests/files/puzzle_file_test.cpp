/*
 * Checks the text format of puzzle files from both sides: the writer against a known file and the
 * largest puzzle, the reader against files it must take, cut or refuse. Reading has two steps:
 * ReadPuzzleFile fills a separate record and returns a message, empty on success, and
 * TakePuzzleFile then copies the used part into the puzzle. Many cases change a line or two of the
 * same small Sums file, so line numbers in the messages refer to its layout: six header lines, six
 * lines for each entry, then the grid rows.
 */
#include "engines/files/puzzle_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "files/sample_puzzles.h"
#include "support/puzzle_grid.h"
#include "support/screen_test.h"

namespace gw::test {
namespace {

// Reads text as a file; the message, empty when the file was taken.
std::string Read(const std::string& text, Puzzle& record) {
  std::istringstream in(text);
  return ReadPuzzleFile(in, record).message();
}

// The Sums file with line `number` (from 1) replaced.
std::string SumsWith(int number, const std::string& line, const std::string& eol = "\r\n") {
  std::vector<std::string> lines = SumsLines();
  // The number must lie within the lines of the Sums file; the last, 21, is 6 + 2 * 6 + 3.
  lines[number - 1] = line;
  return JoinLines(lines, eol);
}

// The puzzle of a fresh session, a record to read a file into.
Puzzle Reset() { return StartSession().puzzle; }

TEST(PuzzleFileWriter, WritesTheSumsFileByteForByte) {
  Session session;
  MakeSumsPuzzle(session);
  Puzzle& puzzle = session.puzzle;
  puzzle.FileName = "SUMS.TT";
  EXPECT_EQ(PuzzleFileText(puzzle), JoinLines(SumsLines()));
}

// Fills the text fields to their limits and gives the squares long numbers: -32768 takes 6
// characters and 2147483647 takes 10. Such squares lie on no grid; only the length of the output
// matters here.
TEST(PuzzleFileWriter, TheLargestPuzzleFits) {
  Session session;
  MakeFullPuzzle(session);
  Puzzle& puzzle = session.puzzle;
  for (int i = 1; i <= MaxEntries; ++i) {
    puzzle.Entries[i].Text = std::string(MaxEntryText, '9');
    puzzle.Entries[i].Col = -32768;
    puzzle.Entries[i].Row = 2147483647;
    puzzle.Entries[i].Clue = std::string(MaxClue, 'c');
  }
  puzzle.FileName = std::string(MaxFileName, 'F');
  puzzle.Title = std::string(MaxTitle, 'T');
  char buffer[PuzzleFileCapacity + 1];
  const std::size_t length = FormatPuzzleFile(puzzle, puzzle.FileName.str(), buffer, sizeof buffer);
  EXPECT_LT(length, PuzzleFileCapacity);
  // The first three lines are 4 bytes each with their line ends, 12 in all: width 24, height 14
  // and 40 entries.
  EXPECT_EQ(std::string(buffer, 12), "24\r\n14\r\n40\r\n");
}

// Writes the puzzle once with each kind of line end and reads it back; the copy made before the
// loop is what both passes must give.
TEST(PuzzleFileRoundTrip, AFullPuzzleComesBackWhole) {
  Session session;
  MakeFullPuzzle(session);
  Puzzle& puzzle = session.puzzle;
  const Puzzle saved = puzzle;
  for (const char* eol : {"\r\n", "\n"}) {
    std::string text = PuzzleFileText(saved);
    // The writer ends lines with CR LF, so the LF form is made by taking out the CRs.
    if (std::string(eol) == "\n") std::erase(text, '\r');
    Puzzle record = Reset();
    // Index 1 of the line end is the LF in the two-character form and the closing zero in the
    // other, which picks the name to print.
    ASSERT_EQ(Read(text, record), "") << "line ends " << (eol[1] ? "CR LF" : "LF");
    // `puzzle` refers into this session, so assigning a fresh one empties it in place; a field
    // that the file fails to bring back then shows as a difference.
    session = StartSession();  // taken into a fresh session
    TakePuzzleFile(record, puzzle);
    EXPECT_EQ(puzzle, saved) << "line ends " << (eol[1] ? "CR LF" : "LF");
  }
}

TEST(PuzzleFileReader, TakesOnlyTheFileFieldsAndOnlyTheUsedPart) {
  Session session;
  MakeFullPuzzle(session);
  const Puzzle full = session.puzzle;
  Puzzle record = Reset();
  ASSERT_EQ(Read(JoinLines(SumsLines()), record), "");
  // Starting from a full puzzle rather than an empty one gives the parts outside the 5 by 3 grid
  // and the 2 entries values that would visibly change if they were copied over.
  Puzzle puzzle = full;
  TakePuzzleFile(record, puzzle);
  EXPECT_EQ(puzzle.EntryCount, 2);
  EXPECT_EQ(puzzle.Entries[3], full.Entries[3]);  // beyond EntryCount: not read
  EXPECT_EQ(puzzle.Grid[6][1], full.Grid[6][1]);  // beyond GridWidth
  EXPECT_EQ(puzzle.Grid[1][4], full.Grid[1][4]);  // beyond GridHeight
}

struct AcceptedCase {
  const char* name;
  std::string text;
  // Called only once the file has been taken, so it may rely on a filled record.
  std::function<void(const Puzzle&)> check;
  std::vector<std::string> cuts = {};  // the texts told as cut
};

std::string Repeat(char ch, std::size_t n) { return std::string(n, ch); }

// Texts over their limits are cut and reported, while numbers for the screen mode and the clue
// keep their low 8 bits without a report: 258 is 256 + 2 and gives 2, 513 is 2 * 256 + 1 and gives
// 1. A digit text of 30 is cut to 24 only on an entry that is not placed; on the grid it would not
// fit.
TEST(PuzzleFileReader, AcceptsWhatTheFormatAllows) {
  // clang-format off
  const AcceptedCase cases[] = {
      {"LF alone", JoinLines(SumsLines(), "\n"),
       [](const Puzzle& r) { EXPECT_EQ(r.Entries[2].Clue, "Three more"); }},
      {"mixed line ends", JoinLines({"5", "3", "2", "2", "SUMS.TT"}, "\n") + JoinLines({"Sums"}) + [] {
         const std::vector<std::string> lines = SumsLines();
         return JoinLines(std::vector<std::string>(lines.begin() + 6, lines.end()), "\n");
       }(),
       [](const Puzzle& r) { EXPECT_EQ(r.Title, "Sums"); EXPECT_EQ(r.Grid[3][3], '5'); }},
      {"long title cut", SumsWith(6, Repeat('t', 50)),
       [](const Puzzle& r) { EXPECT_EQ(r.Title, Repeat('t', 38)); }, {"line 6: the title cut to 38 characters"}},
      {"long file name cut", SumsWith(5, Repeat('f', 300)),
       [](const Puzzle& r) { EXPECT_EQ(r.FileName, Repeat('f', 255)); },
       {"line 5: the file name cut to 255 characters"}},
      {"title of many kilobytes cut", SumsWith(6, Repeat('m', 200 << 10)),
       [](const Puzzle& r) { EXPECT_EQ(r.Title, Repeat('m', 38)); }, {"line 6: the title cut to 38 characters"}},
      {"a stored name in another folder kept to its own name", SumsWith(5, "../OUTSIDE.TT"),
       [](const Puzzle& r) { EXPECT_EQ(r.FileName, "OUTSIDE.TT"); }},
      {"an absolute stored name kept to its own name", SumsWith(5, "/tmp/x/ABS.TT"),
       [](const Puzzle& r) { EXPECT_EQ(r.FileName, "ABS.TT"); }},
      {"long clue cut", SumsWith(12, Repeat('c', 120)),
       [](const Puzzle& r) { EXPECT_EQ(r.Entries[1].Clue, Repeat('c', 96)); },
       {"line 12: the clue cut to 96 characters"}},
      {"long unplaced entry cut",
       [] {
         std::vector<std::string> lines = SumsLines();
         lines[6] = Repeat('7', 30);
         // Direction N takes the entry off the grid, so its length is not held against the width
         // of 5.
         lines[9] = "N";
         lines[18] = "  3  ";
         return JoinLines(lines);
       }(),
       [](const Puzzle& r) { EXPECT_EQ(r.Entries[1].Text, Repeat('7', 24)); },
       {"line 7: the entry cut to 24 characters"}},
      {"a title of 38 characters is whole", SumsWith(6, Repeat('t', 38)),
       [](const Puzzle& r) { EXPECT_EQ(r.Title, Repeat('t', 38)); }},
      {"an unplaced entry has no square, whatever the file says",
       [] {
         std::vector<std::string> lines = SumsLines();
         lines[7] = "4";
         // Row 99 would be refused for a placed entry; with direction N the reader sets both
         // numbers to 0.
         lines[8] = "99";
         lines[9] = "N";
         lines[18] = "  3  ";
         return JoinLines(lines);
       }(),
       [](const Puzzle& r) {
         EXPECT_EQ(r.Entries[1].Col, 0);
         EXPECT_EQ(r.Entries[1].Row, 0);
         EXPECT_EQ(r.Entries[2].Col, 3);  // a placed one keeps its square
       }},
      {"screen mode low 8 bits", SumsWith(4, "258"), [](const Puzzle& r) { EXPECT_EQ(r.ScreenMode, 2); }},
      {"clue number low 8 bits", SumsWith(11, "513"), [](const Puzzle& r) { EXPECT_EQ(r.Entries[1].ClueNo, 1); }},
      {"blanks around a number", SumsWith(1, " \t5 "), [](const Puzzle& r) { EXPECT_EQ(r.GridWidth, 5); }},
      {"sign on a number", SumsWith(8, "+1"), [](const Puzzle& r) { EXPECT_EQ(r.Entries[1].Col, 1); }},
      {"direction from the first character", SumsWith(10, "Across"),
       [](const Puzzle& r) { EXPECT_EQ(r.Entries[1].Dir, 'A'); }},
      {"grid rows without their trailing blanks", SumsWith(20, "  4"),
       [](const Puzzle& r) {
         EXPECT_EQ(r.Grid[4][2], ' ');
         EXPECT_EQ(r.Grid[5][2], ' ');
       }},
      {"long grid row: only GridWidth squares", SumsWith(21, "  5  XYZ"),
       [](const Puzzle& r) {
         // In a row of width 5 the X would be column 6, which must stay blank, and the columns
         // inside the grid are not shifted.
         EXPECT_EQ(r.Grid[5][3], ' ');
         EXPECT_EQ(r.Grid[6][3], ' ');
       }},
      {"no line end after the last row", JoinLines(SumsLines()).substr(0, JoinLines(SumsLines()).size() - 2),
       [](const Puzzle& r) { EXPECT_EQ(r.Grid[3][3], '5'); }},
      {"lines after the grid ignored", JoinLines(SumsLines()) + "extra\r\n",
       [](const Puzzle& r) { EXPECT_EQ(r.Grid[3][3], '5'); }},
      {"no entries", JoinLines({"3", "3", "0", "1", "E.TT", "Empty", "   ", "   ", "   "}),
       [](const Puzzle& r) {
         EXPECT_EQ(r.EntryCount, 0);
         EXPECT_EQ(r.Title, "Empty");
       }},
      {"a CR inside a title kept", SumsWith(6, "a\rb"), [](const Puzzle& r) { EXPECT_EQ(r.Title, "a\rb"); }},
  };
  // clang-format on
  for (const AcceptedCase& c : cases) {
    SCOPED_TRACE(c.name);
    Puzzle record = Reset();
    std::istringstream in(c.text);
    std::vector<std::string> cuts;
    // A refusal ends the test here, before `check` looks at a record that was not properly filled.
    ASSERT_EQ(ReadPuzzleFile(in, record, &cuts).message(), "");
    c.check(record);
    // Compares the complete list, so a cut reported for a text that was whole fails the case too.
    EXPECT_EQ(cuts, c.cuts);
  }
}

// The limit is on the whole file and comes before the cutting of single texts: a title of 200 <<
// 10 = 204800 characters is still cut to 38, while one of 4 << 20 = 4194304 has the file refused.
constexpr const char* TooLarge = "Damaged file: it is larger than 256 KB, too large for a puzzle file!";

struct DamagedCase {
  const char* name;
  std::string text;
  const char* message;  // nullptr: any refusal
};

std::string Binary() {
  std::string bytes;
  // A fixed formula gives the same bytes on each run, starting 0, 239, 222, 206, so a failure can
  // be repeated.
  for (int i = 0; i < 2000; ++i) bytes.push_back(static_cast<char>((i * 7919 + i / 3) % 256));
  return bytes;
}

TEST(PuzzleFileReader, RefusesDamagedFiles) {
  // clang-format off
  const DamagedCase cases[] = {
      {"empty file", "", "Damaged file: the file is empty!"},
      {"word for a number", SumsWith(1, "five"), "Damaged file: line 1 holds no number!"},
      {"empty number line", SumsWith(8, ""), "Damaged file: line 8 holds no number!"},
      {"digits then text", SumsWith(9, "1x"), "Damaged file: line 9 holds no number!"},
      {"sign alone", SumsWith(11, "-"), "Damaged file: line 11 holds no number!"},
      {"above 16 bits", SumsWith(2, "32768"), "Damaged file: the number in line 2 is too large!"},
      {"far above 16 bits", SumsWith(8, Repeat('9', 30)), "Damaged file: the number in line 8 is too large!"},
      {"below 16 bits", SumsWith(9, "-32769"), "Damaged file: the number in line 9 is too large!"},
      {"number line of megabytes", SumsWith(3, Repeat('2', 3 << 20)), TooLarge},
      {"negative screen mode", SumsWith(4, "-2"), "Damaged file: the number in line 4 is negative!"},
      {"negative column", SumsWith(14, "-1"), "Damaged file: the number in line 14 is negative!"},
      {"negative clue number", SumsWith(11, "-1"), "Damaged file: the number in line 11 is negative!"},
      {"negative width", SumsWith(1, "-5"), "Damaged file: the grid width in line 1 is not 3 to 24!"},
      {"width 2", SumsWith(1, "2"), "Damaged file: the grid width in line 1 is not 3 to 24!"},
      {"width 25", SumsWith(1, "25"), "Damaged file: the grid width in line 1 is not 3 to 24!"},
      {"height 2", SumsWith(2, "2"), "Damaged file: the grid height in line 2 is not 3 to 14!"},
      {"height 15", SumsWith(2, "15"), "Damaged file: the grid height in line 2 is not 3 to 14!"},
      {"41 entries", SumsWith(3, "41"), "Damaged file: the count of entries in line 3 is not 0 to 40!"},
      {"a count far past the table, and the file ends", "5\r\n3\r\n224\r\n\r\n14\r2\n",
       "Damaged file: the count of entries in line 3 is not 0 to 40!"},
      {"negative entry count", SumsWith(3, "-1"), "Damaged file: the count of entries in line 3 is not 0 to 40!"},
      {"direction X", SumsWith(10, "X"), "Damaged file: line 10 is no direction A, D or N!"},
      {"direction in lower case", SumsWith(16, "d"), "Damaged file: line 16 is no direction A, D or N!"},
      {"empty direction", SumsWith(10, ""), "Damaged file: line 10 is no direction A, D or N!"},
      {"across past the right edge", SumsWith(8, "4"), "Damaged file: entry 1 (line 7) leaves the grid!"},
      {"down past the bottom", SumsWith(15, "2"), "Damaged file: entry 2 (line 13) leaves the grid!"},
      {"across on a row below the grid", SumsWith(9, "4"), "Damaged file: entry 1 (line 7) leaves the grid!"},
      {"down in a column right of the grid", SumsWith(14, "6"), "Damaged file: entry 2 (line 13) leaves the grid!"},
      {"placed at column 0", SumsWith(8, "0"), "Damaged file: entry 1 (line 7) leaves the grid!"},
      {"placed at row 0", SumsWith(15, "0"), "Damaged file: entry 2 (line 13) leaves the grid!"},
      {"longest text just past the edge", SumsWith(7, "1234567"), "Damaged file: entry 1 (line 7) leaves the grid!"},
      // A grid that contradicts its placed entries: changed by hand, or read while rewritten.
      {"a grid square changed", SumsWith(20, "  7  "), "Damaged file: the grid disagrees with entry 2 (line 13)!"},
      {"a grid row cut short", SumsWith(19, "12"), "Damaged file: the grid disagrees with entry 1 (line 7)!"},
      {"a crossing square changed", SumsWith(19, "124  "), "Damaged file: the grid disagrees with entry 1 (line 7)!"},
      {"no line end anywhere, megabytes", Repeat('x', 2 << 20), TooLarge},
      // Entries as Create takes them: 2 to 24 digits.
      {"empty entry", SumsWith(7, ""), "Damaged file: entry 1 (line 7) is not 2 to 24 digits!"},
      {"a letter in an entry", SumsWith(13, "3a5"), "Damaged file: entry 2 (line 13) is not 2 to 24 digits!"},
      {"a blank after an entry", SumsWith(13, "345 "), "Damaged file: entry 2 (line 13) is not 2 to 24 digits!"},
      {"one digit", JoinLines({"5", "3", "1", "2", "S.TT", "", "7", "0", "0", "N", "0", "", "", "", ""}),
       "Damaged file: entry 1 (line 7) is not 2 to 24 digits!"},
      // Squares of no entry, and entries on each other's squares.
      {"a run of 4 under an entry of 3", SumsWith(19, "1234 "), "Damaged file: square 4 of line 19 belongs to no entry!"},
      {"a digit where no entry lies", SumsWith(21, "  5 9"), "Damaged file: square 5 of line 21 belongs to no entry!"},
      {"an entry on the squares of another across",
       JoinLines({"5", "3", "2", "2", "S.TT", "", "123", "1", "1", "A", "0", "", "234", "2", "1", "A", "0", "",
                  "1234 ", "     ", "     "}),
       "Damaged file: entry 2 (line 13) lies on the squares of entry 1!"},
      {"a title of megabytes", SumsWith(6, Repeat('m', 4 << 20)), TooLarge},
      {"binary file", Binary(), nullptr},
      {"lines ended by CR alone", [] {
         std::string t = JoinLines(SumsLines(), "\r");
         return t;
       }(), "Damaged file: line 1 holds no number!"},
  };
  // clang-format on
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    Puzzle record = Reset();
    const std::string message = Read(c.text, record);
    // For the binary bytes any refusal will do; the length checks below still hold for it.
    if (c.message != nullptr) {
      EXPECT_EQ(message, c.message);
    }
    // The lower bound also catches an empty message, which would mean that the file had been
    // taken.
    EXPECT_GE(message.size(), 12u);
    // Load shows the message with a blank on either side, so 75 characters take 77 of the 80
    // columns.
    EXPECT_LE(message.size(), 75u);
  }
}

// Cuts the Sums file after each of its lines in turn, once for each kind of line end, so the end
// is met in the header, inside an entry and between grid rows.
TEST(PuzzleFileReader, RefusesAFileThatEndsAtAnyLine) {
  const std::vector<std::string> lines = SumsLines();
  // Starts at 1 because an empty file has a message of its own, and stops before the full count
  // because that file is whole.
  for (std::size_t kept = 1; kept < lines.size(); ++kept) {
    for (const char* eol : {"\r\n", "\n"}) {
      SCOPED_TRACE("lines kept: " + std::to_string(kept));
      Puzzle record = Reset();
      // The cast gives the iterator a signed offset, as its difference type is.
      const std::vector<std::string> head(lines.begin(), lines.begin() + static_cast<long>(kept));
      const std::string text = JoinLines(head, eol);
      EXPECT_EQ(Read(text, record), "Damaged file: it ends before line " + std::to_string(kept + 1) + "!");
    }
  }
}

}  // namespace
}  // namespace gw::test
