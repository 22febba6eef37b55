#include "support/golden_screen.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <system_error>

#include "base/toolkit/cp437.h"
#include "screens/console/console.h"

namespace gw::test {
namespace {

constexpr int Width = ScreenWidth, Height = ScreenHeight;
// The report spells out at most this many cells; with 15 differences it lists 12 and ends with
// "and 3 more".
constexpr int MaxListed = 12;

// A golden read into cells: characters and letters.
struct Expected {
  // After a successful Read this holds 25 rows of 80 strings, one UTF-8 character each, so a cell
  // may take several bytes.
  std::vector<std::vector<std::string>> chars;
  std::vector<std::string> letters;
};

// Drops one leading newline, and a newline at the very end adds no row: "\na\n\nb\n" gives "a", ""
// and "b". A last row without its newline is still kept.
std::vector<std::string> Rows(const std::string& block) {
  std::vector<std::string> rows;
  std::size_t start = block.starts_with('\n') ? 1 : 0;
  while (start < block.size()) {
    const std::size_t end = block.find('\n', start);
    if (end == std::string::npos) {
      rows.push_back(block.substr(start));
      break;
    }
    rows.push_back(block.substr(start, end - start));
    start = end + 1;
  }
  return rows;
}

// Takes the byte length from the lead byte alone, so the row must be valid UTF-8. The house
// character "⌂" starts with 0xE2 and takes 3 bytes.
std::vector<std::string> Utf8Characters(const std::string& row) {
  std::vector<std::string> chars;
  for (std::size_t i = 0; i < row.size();) {
    const auto lead = static_cast<unsigned char>(row[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    chars.push_back(row.substr(i, length));
    i += length;
  }
  return chars;
}

// clang-format off
const char* const ColourNames[] = {
    "black",     "blue",       "green",       "cyan",       "red",       "magenta",       "brown",  "light grey",
    "dark grey", "light blue", "light green", "light cyan", "light red", "light magenta", "yellow", "white"};

const char* ColourName(int colour) { return colour >= 0 && colour < 16 ? ColourNames[colour] : "default"; }

std::string Colours(int fg, int bg) { return std::string(ColourName(fg)) + " on " + ColourName(bg); }

// The colour of the name, or -1.
int ColourNumber(const std::string& name) {
  for (int colour = 0; colour < 16; ++colour)
    if (name == ColourNames[colour]) return colour;
  return -1;
}
// clang-format on

// A legend line of a golden file, "g = light green on blue", as its paint.
std::optional<Paint> LegendLine(const std::string& line) {
  const std::size_t on = line.find(" on ");
  if (line.size() < 5 || line.compare(1, 3, " = ") != 0 || on == std::string::npos) return std::nullopt;
  const int fg = ColourNumber(line.substr(4, on - 4)), bg = ColourNumber(line.substr(on + 4));
  if (fg < 0 || bg < 0 || bg > 7) return std::nullopt;  // a background is one of the first eight
  return Paint{line[0], fg, bg};
}

// The first entry wins if a letter is repeated. The pointer leads into the legend and lasts only
// as long as that vector stays unchanged.
const Paint* PaintOf(const Legend& legend, char letter) {
  for (const Paint& paint : legend)
    if (paint.letter == letter) return &paint;
  return nullptr;
}

// The golden as cells, or what is wrong with it.
std::optional<std::string> Read(const Golden& golden, Expected& out) {
  // The rows are appended to out as they pass, so on a fault out may be half filled; ReadOnce then
  // hands out no cells at all.
  const std::vector<std::string> text = Rows(golden.text), colours = Rows(golden.colours);
  if (text.size() != Height) return "the golden has " + std::to_string(text.size()) + " rows of characters, not 25";
  if (colours.size() != Height) return "the golden has " + std::to_string(colours.size()) + " colour rows, not 25";
  for (int y = 0; y < Height; ++y) {
    std::vector<std::string> chars = Utf8Characters(text[y]);
    if (chars.size() > Width) return "row " + std::to_string(y + 1) + " of the golden has more than 80 characters";
    // Restores the trailing blanks that a character row may leave out, so that every row can be
    // indexed up to column 80.
    chars.resize(Width, " ");
    out.chars.push_back(chars);
    if (colours[y].size() != Width)
      return "colour row " + std::to_string(y + 1) + " of the golden has " + std::to_string(colours[y].size()) +
             " letters, not 80";
    // Once each letter is known to be in the legend, Differences and Report can dereference
    // PaintOf without a null test.
    for (char letter : colours[y])
      if (PaintOf(golden.legend, letter) == nullptr)
        return std::string("the letter '") + letter + "' of the colour map is not in the legend";
    out.letters.push_back(colours[y]);
  }
  return std::nullopt;
}

bool SameCell(const SeenCell& seen, const std::string& ch, const Paint& paint) {
  if (seen.ch != ch || seen.bg != paint.bg) return false;
  // A blank shows no foreground, so for it the background compared above is enough.
  return ch == " " || seen.fg == paint.fg;
}

using CellFlags = std::vector<std::vector<bool>>;

// Which cells of the screen differ from the golden, row by row.
CellFlags Differences(const SeenScreen& screen, const Expected& expected, const Legend& legend) {
  // The screen must have passed WholeScreen, as its cells are indexed by the fixed size.
  CellFlags differs(Height, std::vector<bool>(Width, false));
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x)
      differs[y][x] = !SameCell(screen[y][x], expected.chars[y][x], *PaintOf(legend, expected.letters[y][x]));
  return differs;
}

// The golden read into cells, or null with the fault. The last golden read is kept, so that a
// test may compare many screens with one golden.
const Expected* ReadOnce(const Golden& golden, std::string& fault) {
  // lastFault starts non-empty because a wholly empty golden equals the initial empty keys and
  // skips the reading below; it must not then yield the empty Expected as if it were good.
  static std::string lastText, lastColours, lastLegend, lastFault = "no golden read";
  static Expected expected;
  // Three chars for each legend entry make a key that can be compared with one string test.
  std::string legend;
  for (const Paint& paint : golden.legend)
    legend += {paint.letter, static_cast<char>(paint.fg), static_cast<char>(paint.bg)};
  if (golden.text != lastText || golden.colours != lastColours || legend != lastLegend) {
    lastText = golden.text;
    lastColours = golden.colours;
    lastLegend = legend;
    // Read only appends, so rows of the previous golden must go first.
    expected = Expected{};
    lastFault = Read(golden, expected).value_or("");
  }
  fault = lastFault;
  // The result points at the static cells, and a call with another golden overwrites them; use it
  // before reading the next one.
  return fault.empty() ? &expected : nullptr;
}

bool Shows(const SeenCell& seen, const Paint& paint) {
  return paint.bg == seen.bg && (seen.ch == " " || paint.fg == seen.fg);
}

// The letter that the screen's cell would have in the map: the one it had, if it still fits, so
// that a rewritten golden changes only where the screen did; else for a blank the first letter
// of its background; '?' for colours not in the legend.
char LetterOf(const SeenCell& seen, const Legend& legend, char had = 0) {
  // With had left at 0 the lookup normally finds nothing and the legend is searched in order. A
  // red cell lettered 'r' that turns blank but stays red keeps its 'r'.
  if (const Paint* paint = PaintOf(legend, had); paint != nullptr && Shows(seen, *paint)) return had;
  for (const Paint& paint : legend)
    if (Shows(seen, paint)) return paint.letter;
  return '?';
}

// The legend lines of the letters that the colour map uses, in the legend's order.
std::string LegendLines(const Legend& legend, const std::string& map) {
  std::string lines;
  for (const Paint& paint : legend)
    if (map.find(paint.letter) != std::string::npos && PaintOf(legend, paint.letter) == &paint)
      lines += std::string(1, paint.letter) + " = " + Colours(paint.fg, paint.bg) + "\n";
  return lines;
}

// The screen as the text of a golden file, the letters taken from the legend, and from the
// golden it had where they still fit; the legend lines of the letters used close it.
std::string GoldenText(const SeenScreen& screen, const Legend& legend, const Expected* had = nullptr) {
  std::string text, map;
  for (int y = 0; y < Height; ++y) {
    std::string row;
    for (int x = 0; x < Width; ++x) row += screen[y][x].ch;
    while (row.ends_with(' ')) row.pop_back();
    text += row + "\n";
  }
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) map += LetterOf(screen[y][x], legend, had ? had->letters[y][x] : 0);
    map += "\n";
  }
  return text + map + LegendLines(legend, map);
}

void WriteAsGolden(std::ostream& out, const SeenScreen& screen, const Legend& legend, const Expected* had = nullptr) {
  out << "\nthe screen as a golden file:\n" << GoldenText(screen, legend, had);
}

class Report {
 public:
  Report(const Expected& expected, const SeenScreen& screen, const Legend& legend)
      : expected_(expected), screen_(screen), legend_(legend) {}

  std::string Text() {
    FindDifferences();
    if (differences_.empty()) return {};
    std::ostringstream out;
    out << "the screen differs from the golden in " << differences_.size() << " cells\n";
    ListDifferences(out);
    out << "\ncharacters, golden | screen (> marks a row that differs, ^ its columns):\n";
    SideBySide(
        out, [&](int y, int x) { return expected_.chars[y][x]; }, [&](int y, int x) { return screen_[y][x].ch; });
    out << "\ncolours, golden | screen:\n";
    SideBySide(
        out, [&](int y, int x) { return std::string(1, expected_.letters[y][x]); },
        [&](int y, int x) { return std::string(1, LetterOf(screen_[y][x], legend_)); });
    WriteLegend(out);
    WriteAsGolden(out, screen_, legend_, &expected_);
    return out.str();
  }

 private:
  struct Difference {
    int x, y;
  };

  void FindDifferences() {
    differs_ = Differences(screen_, expected_, legend_);
    // Walking row by row makes the list run from top to bottom and, within a row, from left to
    // right.
    for (int y = 0; y < Height; ++y)
      for (int x = 0; x < Width; ++x)
        if (differs_[y][x]) differences_.push_back({x, y});
  }

  void ListDifferences(std::ostream& out) const {
    for (int i = 0; i < static_cast<int>(differences_.size()) && i < MaxListed; ++i) {
      const auto [x, y] = differences_[i];
      const SeenCell& seen = screen_[y][x];
      const Paint& paint = *PaintOf(legend_, expected_.letters[y][x]);
      out << "  row " << y + 1 << ", column " << x + 1 << ": the golden has '" << expected_.chars[y][x] << "' "
          << Colours(paint.fg, paint.bg) << ", the screen '" << seen.ch << "' " << Colours(seen.fg, seen.bg) << "\n";
    }
    if (differences_.size() > MaxListed) out << "  and " << differences_.size() - MaxListed << " more\n";
  }

  template <typename Left, typename Right>
  void SideBySide(std::ostream& out, Left left, Right right) const {
    for (int y = 0; y < Height; ++y) {
      const bool marked = RowDiffers(y);
      // The row number, mark and bar take four characters, and the "| |" between the views takes
      // three. The caret line below uses the same widths, so column 5 has its caret after 8
      // blanks.
      out << (y + 1 < 10 ? " " : "") << y + 1 << (marked ? ">" : " ") << "|";
      for (int x = 0; x < Width; ++x) out << left(y, x);
      out << "| |";
      for (int x = 0; x < Width; ++x) out << right(y, x);
      out << "|\n";
      if (marked) {
        std::string carets(Width, ' ');
        for (int x = 0; x < Width; ++x)
          if (differs_[y][x]) carets[x] = '^';
        out << "    " << carets << "   " << carets << "\n";
      }
    }
  }

  bool RowDiffers(int y) const {
    for (bool d : differs_[y])
      if (d) return true;
    return false;
  }

  void WriteLegend(std::ostream& out) const {
    out << "legend:";
    for (const Paint& paint : legend_) out << " " << paint.letter << " " << Colours(paint.fg, paint.bg) << ";";
    out << " ? colours not in the legend\n";
  }

  // Only references are kept, so the golden, screen and legend must outlive the report; Matches
  // uses it as a temporary within one statement.
  const Expected& expected_;
  const SeenScreen& screen_;
  const Legend& legend_;
  std::vector<Difference> differences_;
  CellFlags differs_;
};

// Guards every indexed walk over a screen, since a SeenScreen may be built with any number of rows
// and cells.
bool WholeScreen(const SeenScreen& screen) {
  if (screen.size() != Height) return false;
  for (const auto& row : screen)
    if (row.size() != Width) return false;
  return true;
}

std::filesystem::path PathOf(const GoldenFile& file) {
  // The path operator drops everything to its left when the right side is absolute, which is how
  // an absolute folder replaces the source tree.
  return std::filesystem::path(GRIDWISE_TEST_SOURCES) / file.folder / "goldens" / (file.name + ".screen");
}

// A legend line of the file into the golden's legend, or what is wrong with it.
std::optional<std::string> AddLegendLine(Golden& golden, const std::string& line, int number) {
  const std::optional<Paint> paint = LegendLine(line);
  if (!paint)
    return "line " + std::to_string(number) + " of the golden file, \"" + line +
           "\", is not a legend line such as \"g = light green on blue\"";
  if (PaintOf(golden.legend, paint->letter) != nullptr)
    return std::string("the legend of the golden file names the letter '") + paint->letter + "' twice";
  golden.legend.push_back(*paint);
  return std::nullopt;
}

// The golden that the file holds, with the legend its lines name, or nothing when there is no
// file; fault says what is wrong with the legend.
std::optional<Golden> ReadFile(const GoldenFile& file, std::string& fault) {
  std::ifstream in(PathOf(file), std::ios::binary);
  if (!in) return std::nullopt;
  // Each block starts with the newline that Rows skips, as a first row may be empty.
  Golden golden{"\n", "\n", {}};
  std::string line;
  int rows = 0;
  for (; std::getline(in, line); ++rows) {
    if (rows < 2 * Height)
      (rows < Height ? golden.text : golden.colours) += line + "\n";
    else if (const auto wrong = AddLegendLine(golden, line, rows + 1); wrong && fault.empty())
      fault = *wrong;
  }
  if (rows == 0) golden.text.clear();  // an empty file: a golden not yet written
  return golden;
}

// The letters for writing a file: those its golden named first, then the test's.
Legend WritingLegend(const std::optional<Golden>& had, const Legend& legend) {
  Legend merged = had ? had->legend : Legend{};
  for (const Paint& paint : legend)
    if (PaintOf(merged, paint.letter) == nullptr) merged.push_back(paint);
  return merged;
}

// Only the exact value "1" counts, and it is looked up on each call, so a test can switch it while
// running.
bool Updating() {
  const char* update = std::getenv("GRIDWISE_UPDATE_GOLDENS");
  return update != nullptr && std::string(update) == "1";
}

// The file written from the screen, keeping the letters of the golden it held where they fit.
::testing::AssertionResult Write(const SeenScreen& screen, const GoldenFile& file) {
  std::string fault;
  const std::optional<Golden> had = ReadFile(file, fault);
  const Expected* expected = had && fault.empty() ? ReadOnce(*had, fault) : nullptr;
  const Legend legend = WritingLegend(had, file.legend);
  const std::filesystem::path path = PathOf(file);
  std::error_code ignored;  // a folder that cannot be made shows as the file not written
  std::filesystem::create_directories(path.parent_path(), ignored);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << GoldenText(screen, legend, expected);
  if (!out.flush())
    return ::testing::AssertionFailure() << "the golden file " << path.string() << " could not be written";
  std::cout << "wrote the golden file " << path.string() << "\n";
  ::testing::Test::RecordProperty("golden_written", path.string());
  return ::testing::AssertionSuccess();
}

}  // namespace

ScreenCells ConsoleCells() {
  ScreenCells cells;
  // Console coordinates start at 1 and the cells at 0: column 5 of row 9 is cell 8 * 80 + 4 = 644.
  for (int y = 1; y <= Height; ++y)
    for (int x = 1; x <= Width; ++x) cells[(y - 1) * Width + x - 1] = ScreenCell(x, y);
  return cells;
}

SeenScreen Seen(const ScreenCells& cells) {
  SeenScreen screen(Height, std::vector<SeenCell>(Width));
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x) {
      const Cell& cell = cells[y * Width + x];
      screen[y][x] =
          SeenCell{Cp437ToUtf8(std::string(1, static_cast<char>(cell.ch))), cell.attr & 0x0F, (cell.attr >> 4) & 0x07};
    }
  return screen;
}

int DifferingCells(const SeenScreen& screen, const Golden& golden) {
  std::string fault;
  const Expected* expected = ReadOnce(golden, fault);
  // A screen of the wrong size also gives -1, so callers must test for 0 and not for a small
  // number.
  if (expected == nullptr || !WholeScreen(screen)) return -1;
  int count = 0;
  for (const auto& row : Differences(screen, *expected, golden.legend))
    for (bool differs : row) count += differs ? 1 : 0;
  return count;
}

::testing::AssertionResult Matches(const SeenScreen& screen, const Golden& golden) {
  // The size is checked before anything indexes the screen; the message lists each row's length so
  // that the odd row can be found.
  if (!WholeScreen(screen)) {
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << "the screen is not 80 by 25: it has " << screen.size() << " rows, of";
    for (const auto& row : screen) failure << " " << row.size();
    return failure << " cells";
  }
  // This must precede ReadOnce, which would report the empty text as a golden of 0 rows.
  if (golden.text.empty()) {  // a golden not yet written: show the screen to start it from
    std::ostringstream out;
    WriteAsGolden(out, screen, golden.legend);
    return ::testing::AssertionFailure() << out.str();
  }
  std::string fault;
  const Expected* expected = ReadOnce(golden, fault);
  if (expected == nullptr) return ::testing::AssertionFailure() << fault;
  const std::string report = Report(*expected, screen, golden.legend).Text();
  if (report.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << report;
}

::testing::AssertionResult ScreenIs(const Golden& golden) { return Matches(Seen(ConsoleCells()), golden); }

int DifferingCells(const SeenScreen& screen, const GoldenFile& file) {
  std::string fault;
  const std::optional<Golden> golden = ReadFile(file, fault);
  return golden && fault.empty() ? DifferingCells(screen, *golden) : -1;
}

::testing::AssertionResult Matches(const SeenScreen& screen, const GoldenFile& file) {
  std::string fault;
  const std::optional<Golden> golden = ReadFile(file, fault);
  const ::testing::AssertionResult result = fault.empty()
                                                ? Matches(screen, golden.value_or(Golden{"", "", file.legend}))
                                                : ::testing::AssertionFailure() << fault;
  if (result) return result;
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  if (!golden)
    failure << "there is no golden file " << PathOf(file).string() << " yet\n";
  else
    failure << "the golden file " << PathOf(file).string() << ":\n";
  return failure << result.message() << "\nGRIDWISE_UPDATE_GOLDENS=1 writes the file from the screen\n";
}

::testing::AssertionResult ScreenIs(const GoldenFile& file) {
  const SeenScreen screen = Seen(ConsoleCells());
  // Comparison also covers a screen of the wrong size, which must not be written out. A missing or
  // faulty file counts as -1, not 0, so under the switch it is written anew.
  if (!Updating() || !WholeScreen(screen) || DifferingCells(screen, file) == 0) return Matches(screen, file);
  return Write(screen, file);
}

}  // namespace gw::test
