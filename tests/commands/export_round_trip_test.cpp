// gridwise export through the real program: each format read back and held against the puzzle.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <utility>

#include "base/toolkit/cp437.h"
#include "commands/export_fixture.h"
#include "engines/files/file_names.h"
#include "support/classroom_puzzle.h"

namespace gw::test {
namespace {

using nlohmann::json;
using Square = std::pair<int, int>;  // (x, y) from 1

// The clue numbers of the blank printout, worked out afresh: the start squares of the placed
// entries numbered 1, 2, ... row by row, left to right.
std::map<Square, int> StartNumbers(const Puzzle& puzzle) {
  std::set<std::pair<int, int>> starts;  // (y, x), so that the set is in reading order
  // An across and a down entry that start on the same square insert equal pairs, and the set keeps
  // one of them, so both get the same number, as crossword numbering wants.
  for (int i = 1; i <= puzzle.EntryCount; ++i)
    if (puzzle.Entries[i].Placed()) starts.insert({puzzle.Entries[i].Row, puzzle.Entries[i].Col});
  std::map<Square, int> numbers;
  // The right side of an assignment is evaluated before the left, so size() is read before
  // operator[] adds the new square: the first start gets 0 + 1 = 1, the second 1 + 1 = 2.
  for (const auto& [y, x] : starts) numbers[{x, y}] = static_cast<int>(numbers.size()) + 1;
  return numbers;
}

// What a command prints on its standard output (poppler's tools on our own file names).
std::string CommandOutput(const std::string& command) {
  std::string text;
  if (FILE* in = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) text.append(buffer, n);
    // A command that fails marks the test as failed but does not stop it; the caller still gets
    // whatever was printed up to then.
    EXPECT_EQ(::pclose(in), 0) << command;
  }
  return text;
}

int PdfPages(const std::string& path) {
  std::smatch pages;
  const std::string info = CommandOutput("pdfinfo '" + path + "'");
  // The smatch points into info, so the text has to live in a named variable while pages[1] is
  // read. Output without a page count gives -1, a number that no real document has.
  return std::regex_search(info, pages, std::regex("Pages: +([0-9]+)")) ? std::stoi(pages[1]) : -1;
}

// The last "-" sends the text to standard output instead of to a file beside the PDF.
std::string PdfText(const std::string& path) { return CommandOutput("pdftotext -layout '" + path + "' -"); }

// An ipuz file as an ipuz app reads it: its title and clues are HTML, decoded here by Python's
// own html module into the text they show.
json IpuzAsShown(const std::string& path) {
  const char* const decode =
      "import html, json, sys\n"
      "doc = json.load(open(sys.argv[1], encoding='utf-8'))\n"
      "doc['title'] = html.unescape(doc['title'])\n"
      "for clues in doc['clues'].values():\n"
      "    for clue in clues: clue[1] = html.unescape(clue[1])\n"
      "json.dump(doc, sys.stdout)\n";
  return json::parse(CommandOutput("python3 -c \"" + std::string(decode) + "\" '" + path + "'"));
}

// The placeholder renderers say so; their formats are checked once they are built.
bool NotBuilt(const ProgramRun& run) { return run.err.find("not built yet") != std::string::npos; }

// Each test starts with the classroom puzzle stored as CLASS.GWF. Tests that export it go through
// ExportClass, which also compares the file with the saved bytes after each run; tests that store
// a puzzle of their own call RunExport directly.
class ExportRoundTripTest : public ExportFixture {
 protected:
  void SetUp() override { saved = Save("CLASS.GWF", puzzle); }
  // Exports the classroom puzzle; the puzzle file must come out of it unchanged.
  ProgramRun ExportClass(std::vector<std::string> args) {
    // The puzzle name goes in front, so a test gives just the output and the options:
    // {"class.ipuz"} is run as {"class", "class.ipuz"}.
    args.insert(args.begin(), "class");
    ProgramRun run = RunExport(args);
    EXPECT_EQ(Read("CLASS.GWF"), saved);
    return run;
  }

  const Puzzle puzzle = ClassroomPuzzle();
  std::string saved;
};

TEST_F(ExportRoundTripTest, TheClassroomPuzzleHasEveryEntryPlacedInTableOrderWithoutNumbers) {
  // What the other tests rely on: a printout has something to order and number.
  std::set<Square> starts;
  // The loop runs to MaxEntries and not to EntryCount, so it also shows that the table is full.
  // The ipuz test uses the same bound and looks up a start number for each entry without asking
  // first whether it is placed.
  for (int i = 1; i <= MaxEntries; ++i) {
    ASSERT_TRUE(puzzle.Entries[i].Placed()) << i;
    EXPECT_EQ(puzzle.Entries[i].ClueNo, 0);
  }
  // The first entry in the table must not be clue number 1. If table order and number order agreed
  // here, an export that forgot to sort its clues could pass unnoticed.
  EXPECT_NE(StartNumbers(puzzle).at({puzzle.Entries[1].Col, puzzle.Entries[1].Row}), 1);
}

// The columns and rows from the first to the last that hold a used square.
struct Box {
  // The limits start reversed, so the first used square sets all four: with a square at (4, 2),
  // left and right both become 4, top and bottom both become 2. A grid without a used square keeps
  // right below left.
  int left = MaxGridWidth, top = MaxGridHeight, right = 0, bottom = 0;
};
Box UsedBox(const Puzzle& puzzle) {
  Box box;
  for (int y = 1; y <= puzzle.GridHeight; ++y)
    for (int x = 1; x <= puzzle.GridWidth; ++x)
      if (puzzle.Grid[x][y] != ' ')
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
  return box;
}

// Squares are compared one by one, then the clue lists. The expected values come from the puzzle's
// grid and entries, with the numbers from StartNumbers, because the entries' own ClueNo is 0.
TEST_F(ExportRoundTripTest, IpuzHoldsEverySquareNumberAndClueOfTheUsedColumnsAndRows) {
  const ProgramRun run = ExportClass({"class.ipuz"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const json doc = IpuzAsShown("class.ipuz");
  EXPECT_EQ(doc["version"], "http://ipuz.org/v2");
  EXPECT_EQ(doc["kind"], json::array({"http://ipuz.org/crossword#1"}));
  EXPECT_EQ(doc["title"], "Class 5 \u00E9 sums");
  const Box box = UsedBox(puzzle);
  // If the used squares spanned all 24 columns, an export that never cut the grid would give the
  // same width, and the check of the dimensions would prove nothing.
  ASSERT_LT(box.right - box.left + 1, 24) << "the classroom puzzle leaves a column unused";
  // Both ends of the box count, hence the + 1: columns 3 to 20 make 20 - 3 + 1 = 18.
  EXPECT_EQ(doc["dimensions"], json({{"width", box.right - box.left + 1}, {"height", box.bottom - box.top + 1}}));
  EXPECT_EQ(doc["block"], "#");
  EXPECT_EQ(doc["empty"], 0);

  const std::map<Square, int> numbers = StartNumbers(puzzle);
  for (int y = box.top; y <= box.bottom; ++y) {
    for (int x = box.left; x <= box.right; ++x) {
      const char ch = puzzle.Grid[x][y];
      // The grid counts from 1 and the JSON arrays from 0 at the corner of the box: with box.left
      // 3, column 5 of the puzzle is element 2 of the row. at() throws if a row or column is
      // missing, so a grid that came out too small fails the test.
      const json& cell = doc["puzzle"].at(y - box.top).at(x - box.left);
      const json& answer = doc["solution"].at(y - box.top).at(x - box.left);
      if (ch == ' ') {
        EXPECT_EQ(cell, "#") << x << "," << y;
        EXPECT_EQ(answer, "#") << x << "," << y;
      } else {
        // A used square where no entry starts holds 0, the value that the document declares as
        // "empty".
        EXPECT_EQ(cell, numbers.count({x, y}) != 0 ? numbers.at({x, y}) : 0) << x << "," << y;
        // The answer is a string of one character. A plain char would become a JSON number, and
        // the comparison would fail for each square.
        EXPECT_EQ(answer, std::string(1, ch)) << x << "," << y;
      }
    }
  }

  // Made as arrays from the start, since a default json value is null and would not equal an empty
  // list.
  json across = json::array(), down = json::array();
  // Element 0 collects the across clues and element 1 the down clues. The multimap sorts by clue
  // number and keeps entries with equal numbers, so a doubled clue would show up as a longer list
  // instead of vanishing.
  std::multimap<int, json> byNumber[2];
  for (int i = 1; i <= MaxEntries; ++i) {
    const Entry& entry = puzzle.Entries[i];
    const int number = numbers.at({entry.Col, entry.Row});
    // The comparison with 'D' serves as the index, false being 0 and true 1. Clues are stored in
    // code page 437, so they are converted before they are held against the UTF-8 of the file.
    byNumber[entry.Dir == 'D'].insert({number, json::array({number, Cp437ToUtf8(entry.Clue)})});
  }
  for (const auto& [number, clue] : byNumber[0]) across.push_back(clue);
  for (const auto& [number, clue] : byNumber[1]) down.push_back(clue);
  EXPECT_EQ(doc["clues"]["Across"], across);
  EXPECT_EQ(doc["clues"]["Down"], down);
  EXPECT_NE(doc.dump().find("Caf\u00E9 bill in pence"), std::string::npos);
  // In the file itself the clue that looks like markup is HTML text.
  EXPECT_NE(Read("class.ipuz").find("&lt;b&gt;5&lt;/b&gt; &amp; \\\"6\\\""), std::string::npos);
}

TEST_F(ExportRoundTripTest, FullGridKeepsEveryColumnAndRowAndTheWebPageItsPuzzleSquares) {
  ASSERT_EQ(ExportClass({"whole.ipuz", "--full-grid"}).status, 0);
  // Neither the title nor the clues are looked at here, so the file is parsed as it is, without
  // the HTML decoding of IpuzAsShown.
  const json doc = json::parse(Read("whole.ipuz"));
  EXPECT_EQ(doc["dimensions"], json({{"width", 24}, {"height", 14}}));
  for (int y = 1; y <= MaxGridHeight; ++y)
    for (int x = 1; x <= MaxGridWidth; ++x)
      EXPECT_EQ(doc["solution"].at(y - 1).at(x - 1),
                puzzle.Grid[x][y] == ' ' ? "#" : std::string(1, puzzle.Grid[x][y]));
  // The web page's data: the cut grid and where its first square lies in the puzzle.
  ASSERT_EQ(ExportClass({"cut.html"}).status, 0);
  const Box box = UsedBox(puzzle);
  // The data is searched as compact text, without spaces, and its positions count from 1 as the
  // puzzle's do: a box starting at column 3, row 2 must give "origin":{"col":3,"row":2}.
  const std::string origin =
      "\"origin\":{\"col\":" + std::to_string(box.left) + ",\"row\":" + std::to_string(box.top) + "}";
  EXPECT_NE(Read("cut.html").find(origin), std::string::npos) << origin;
}

TEST_F(ExportRoundTripTest, IpuzWithoutTheSolutionIsTheSameDocumentLessItsAnswers) {
  ASSERT_EQ(ExportClass({"whole.ipuz"}).status, 0);
  ASSERT_EQ(ExportClass({"blank.ipuz", "--no-solution"}).status, 0);
  json whole = json::parse(Read("whole.ipuz"));
  const json blank = json::parse(Read("blank.ipuz"));
  EXPECT_FALSE(blank.contains("solution"));
  // With the answers taken out, all the rest has to be equal: title, numbers, clues, dimensions
  // and anything else in the document. Comparing JSON values ignores the layout of the text.
  whole.erase("solution");
  EXPECT_EQ(blank, whole);
}

TEST_F(ExportRoundTripTest, PdfIsTheBlankPuzzleAndTheSolutionPage) {
  const ProgramRun whole = ExportClass({"class.pdf"});
  if (NotBuilt(whole)) GTEST_SKIP() << whole.err;
  ASSERT_EQ(whole.status, 0) << whole.err;
  EXPECT_EQ(whole.err, "");
  ASSERT_EQ(ExportClass({"blank.pdf", "--no-solution"}).status, 0);
  const int blankPages = PdfPages("blank.pdf");
  // This also rules out the -1 of PdfPages; without it, an unreadable blank.pdf would set the
  // expectation for the whole document at 0 pages.
  EXPECT_GE(blankPages, 1);
  EXPECT_EQ(PdfPages("class.pdf"), blankPages + 1);
  const std::string text = PdfText("class.pdf");
  for (const char* shown : {"Class 5 \u00E9 sums", "Across", "Down", "Caf\u00E9 bill in pence", "<b>5</b> & \"6\"",
                            "Clue 40: a number of 5 digits"})
    EXPECT_NE(text.find(shown), std::string::npos) << shown << " in\n" << text;
  // The solution page comes last, so the text of the blank puzzle must be exactly the beginning of
  // the text of the whole document.
  EXPECT_EQ(PdfText("blank.pdf"), text.substr(0, PdfText("blank.pdf").size()));

  const ProgramRun piped = ExportClass({"-", "--format", "pdf", "--no-solution"});
  ASSERT_EQ(piped.status, 0) << piped.err;
  // Written by its full path but read by its bare name on the next line, which works because the
  // tests run inside the temporary folder.
  WriteBytes(folder.Path() / "piped.pdf", piped.out);
  EXPECT_EQ(PdfText("piped.pdf"), PdfText("blank.pdf"));
}

TEST_F(ExportRoundTripTest, AnEntryThatIsNotPlacedIsLeftOutOfEveryFormat) {
  Puzzle puzzle = SumsState();
  // The two spare entries are added behind the two that SumsState places, and EntryCount has to be
  // raised with them, as it bounds the entries in use.
  puzzle.Entries[3] = Entry{"99", 0, 0, 'N', 0, "Ninety-nine"};
  puzzle.Entries[4] = Entry{"98", 0, 0, 'N', 0, ""};  // needs no clue
  puzzle.EntryCount = 4;
  Save("SPARE.GWF", puzzle);
  for (const char* output : {"spare.ipuz", "spare.txt", "spare.html", "spare.pdf"}) {
    const ProgramRun run = RunExport({"spare", output});
    if (NotBuilt(run)) continue;
    ASSERT_EQ(run.status, 0) << output << run.err;
    // Text inside a PDF may be compressed or encoded, so a search of its raw bytes would find
    // nothing even if the clue were printed.
    const std::string bytes = std::string(output) == "spare.pdf" ? PdfText(output) : Read(output);
    EXPECT_EQ(bytes.find("Ninety"), std::string::npos) << output;
  }
  const json doc = json::parse(Read("spare.ipuz"));
  // The numbers matter as much as the texts: if the unplaced entries at (0, 0) were counted as a
  // start, that square would take number 1 and these clues would become 2 and 3.
  EXPECT_EQ(doc["clues"]["Across"], json::parse(R"([[1, "Count up"]])"));
  EXPECT_EQ(doc["clues"]["Down"], json::parse(R"([[2, "Three more"]])"));
}

TEST_F(ExportRoundTripTest, StandardOutputGetsTheBytesOfTheFile) {
  for (const char* format : {"ipuz", "txt", "html"}) {
    const std::string file = std::string("class.") + format;
    ASSERT_EQ(ExportClass({file, "--no-solution"}).status, 0) << format;
    const ProgramRun run = ExportClass({"-", "--format", format, "--no-solution"});
    EXPECT_EQ(run.status, 0) << format << run.err;
    EXPECT_EQ(run.err, "") << format;
    EXPECT_EQ(run.out, Read(file)) << format;
  }
  // The full listing shows that writing to "-" made no file of that name and that no temporary
  // file stayed behind.
  EXPECT_EQ(Names(), (std::vector<std::string>{"CLASS.GWF", "class.html", "class.ipuz", "class.txt"}));
}

// A bare name matches in any case, with or without its extension, but a name with a directory in
// it is taken exactly: "class.gwf" finds CLASS.GWF and "./class.gwf" does not. "clas" shows that
// the beginning of a name is not enough.
TEST_F(ExportRoundTripTest, ThePuzzleIsFoundAsLoadFindsIt) {
  ::mkdir("lessons", 0755);
  Save("lessons/Week2.gwf", SumsState());
  // clang-format off
  const std::pair<std::string, bool> names[] = {
      {"class", true},  {"CLASS", true},      {"class.gwf", true},          {"Class.Gwf", true},
      {"./CLASS.GWF", true}, {"./class.gwf", false}, {"lessons/Week2.gwf", true}, {"lessons/week2", false},
      {"clas", false},
  };
  // clang-format on
  for (const auto& [name, found] : names) {
    const ProgramRun run = RunExport({name, "out.ipuz"});
    EXPECT_EQ(run.status, found ? 0 : 1) << name << run.err;
    EXPECT_EQ(run.err, found ? "" : "gridwise: puzzle " + name + " not found\n") << name;
  }
}

TEST_F(ExportRoundTripTest, AnAccentedNameIsFoundInAnyCase) {
  // The file has the capital letter and the command the small one, so a comparison that folds only
  // A to Z would miss it.
  Save("CAF\u00C9.GWF", SumsState());
  const ProgramRun run = RunExport({"caf\u00E9", "caf\u00E9.ipuz"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(json::parse(Read("caf\u00E9.ipuz"))["title"], "Sums");
}

// A bare name that Load would refuse, or whose file Save could not name, finds nothing, even
// where a file of that name is there; a path still reaches it.
TEST_F(ExportRoundTripTest, ABareNameIsFoundOnlyWhereLoadWouldFindIt) {
  // One name is exactly at the limit and the other one character over it. Different letters keep
  // the two files from being taken for each other.
  const std::string longest(MaxBaseName, 'L'), tooLong(MaxBaseName + 1, 'T');
  // All four files really exist, so a name below that is not found was turned down for its form.
  // The euro sign has no character in code page 437.
  for (const std::string& file : {longest, tooLong, std::string("MY.LIST"), std::string("EURO\u20AC")})
    Save(file + ".GWF", SumsState());
  const std::pair<std::string, bool> names[] = {
      {longest, true},
      {tooLong, false},
      {"my.list", false},
      {"euro\u20AC", false},
      {"./" + tooLong + ".GWF", true},
      {"my.list.gwf", true},
      {"./EURO\u20AC.GWF", true},
  };
  for (const auto& [name, found] : names) {
    const ProgramRun run = RunExport({name, "out.ipuz"});
    EXPECT_EQ(run.status, found ? 0 : 1) << name << run.err;
    EXPECT_EQ(run.err, found ? "" : "gridwise: puzzle " + name + " not found\n") << name;
  }
}

TEST_F(ExportRoundTripTest, AnOldExportIsReplacedWholeWithItsModeKept) {
  // Far longer than the export that replaces it: if the old bytes were only overwritten from the
  // start, x's would be left behind the JSON and parsing would fail.
  WriteBytes(folder.Path() / "class.txt", std::string(100000, 'x'));
  ::chmod("class.txt", 0600);
  // The format option wins over the extension, so class.txt receives JSON.
  ASSERT_EQ(ExportClass({"class.txt", "--format", "ipuz"}).status, 0);
  EXPECT_EQ(json::parse(Read("class.txt"))["title"], "Class 5 \u00E9 sums");
  struct stat st {};
  ASSERT_EQ(::stat("class.txt", &st), 0);
  // The mask drops the file type bits and leaves the permissions. 0600 differs from the usual 0644
  // of a new file, so a mode that was not carried over would show.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(Names(), (std::vector<std::string>{"CLASS.GWF", "class.txt"}));
}

}  // namespace
}  // namespace gw::test
