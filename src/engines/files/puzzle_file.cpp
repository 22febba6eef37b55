#include "engines/files/puzzle_file.h"

#include <algorithm>
#include <vector>

#include "base/toolkit/utilities.h"

namespace gw {
namespace {

// Appends to a fixed buffer; what does not fit is dropped (the capacity is chosen so that
// nothing ever is).
class FileWriter {
 public:
  FileWriter(char* buffer, std::size_t capacity) : buffer_(buffer), capacity_(capacity) {}
  void Put(std::string_view bytes) {
    for (char ch : bytes)
      if (length_ < capacity_) buffer_[length_++] = ch;
  }
  void Line(std::string_view bytes) {
    Put(bytes);
    Put("\r\n");
  }
  void Line(int number) {
    char digits[12];
    int n = 0;
    long value = number;
    const bool negative = value < 0;
    if (negative) value = -value;
    do {
      digits[n++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value > 0);
    if (negative) digits[n++] = '-';
    std::reverse(digits, digits + n);
    Line(std::string_view(digits, static_cast<std::size_t>(n)));
  }
  std::size_t Length() const { return length_; }

 private:
  char* buffer_;
  std::size_t capacity_;
  std::size_t length_ = 0;
};

// Longest line worth keeping: the longest text, and a CR that may end it.
constexpr std::size_t LineCap = MaxFileName + 1;

// Far more than the largest puzzle file, even one edited by hand with long lines: a larger file
// under a puzzle's name is refused once this much is read, not read whole.
constexpr long MaxFileBytes = 256 * 1024;

// Hands out the file's lines, ended by CR LF or LF alone, each cut to LineCap bytes; none
// once MaxFileBytes are read.
class LineSource {
 public:
  explicit LineSource(std::istream& in) : in_(*in.rdbuf()) {}

  // False when the file has ended before the line.
  bool Next(std::string& line) {
    line.clear();
    cut_ = false;
    ++number_;
    using Traits = std::streambuf::traits_type;
    bool any = false;
    for (int ch = in_.sbumpc(); ch != Traits::eof(); ch = in_.sbumpc()) {
      if (++read_ > MaxFileBytes) {
        tooLarge_ = true;
        return false;
      }
      any = true;
      if (ch == '\n') break;
      if (line.size() < LineCap) {
        line.push_back(static_cast<char>(ch));
      } else {
        cut_ = true;
      }
    }
    if (!cut_ && !line.empty() && line.back() == '\r') line.pop_back();
    return any;
  }
  bool LineWasCut() const { return cut_; }
  bool TooLarge() const { return tooLarge_; }
  int Number() const { return number_; }

 private:
  std::streambuf& in_;
  long read_ = 0;
  bool tooLarge_ = false;
  bool cut_ = false;
  int number_ = 0;
};

std::string Damaged(const std::string& what) { return "Damaged file: " + what; }
std::string AtLine(int line) { return "line " + std::to_string(line); }
// The line of the file that holds the text of entry index.
int TextLineOf(int index) { return 6 * index + 1; }

// Reads the lines in order, remembering the first fault; later reads then do nothing.
class FileReader {
 public:
  explicit FileReader(std::istream& in) : lines_(in) {}

  bool Ok() const { return fault_.empty(); }
  // Whether the file was taken, or the message that refuses it.
  Status Verdict() const { return Ok() ? Status{} : Status(Failure{fault_}); }
  int LineNumber() const { return lines_.Number(); }
  void Refuse(const std::string& what) {
    if (Ok()) fault_ = Damaged(what);
  }

  std::string Text() {
    std::string line;
    if (Ok() && !lines_.Next(line)) {
      if (lines_.TooLarge()) {
        Refuse("it is larger than " + std::to_string(MaxFileBytes / 1024) + " KB, too large for a puzzle file!");
      } else {
        Refuse(lines_.Number() == 1 ? "the file is empty!" : "it ends before " + AtLine(lines_.Number()) + "!");
      }
    }
    return line;
  }

  // A text that the puzzle holds only up to max characters; a longer one is noted as cut.
  std::string Text(std::size_t max, const char* what) {
    std::string line = Text();
    if (Ok() && (line.size() > max || lines_.LineWasCut())) {
      cuts_.push_back(AtLine(LineNumber()) + ": " + what + " cut to " + std::to_string(max) + " characters");
      line.resize(max);
    }
    return line;
  }
  const std::vector<std::string>& Cuts() const { return cuts_; }

  // A whole number of 16 bits, blanks allowed around it, not negative.
  int Number() {
    const int value = AnyNumber();
    if (Ok() && value < 0) Refuse("the number in " + AtLine(LineNumber()) + " is negative!");
    return value;
  }

  // A number that must lie in [min, max].
  int NumberIn(int min, int max, const std::string& name) {
    const int value = AnyNumber();
    if (Ok() && (value < min || value > max))
      Refuse(name + " in " + AtLine(LineNumber()) + " is not " + std::to_string(min) + " to " + std::to_string(max) +
             "!");
    return value;
  }

 private:
  enum { Parsed, NotANumber, TooLarge };

  int AnyNumber() {
    const std::string line = Text();
    if (!Ok()) return 0;
    int value = 0;
    const int outcome = lines_.LineWasCut() ? NotANumber : ParseNumber(line, value);
    if (outcome == NotANumber) Refuse(AtLine(LineNumber()) + " holds no number!");
    if (outcome == TooLarge) Refuse("the number in " + AtLine(LineNumber()) + " is too large!");
    return value;
  }

  // Blanks and tabs may stand around the number; the rest is the program's own integer rule.
  static int ParseNumber(const std::string& s, int& value) {
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return NotANumber;
    const std::string number = s.substr(first, s.find_last_not_of(" \t") - first + 1);
    if (ParseInteger(number, value)) return Parsed;
    const std::size_t sign = number[0] == '+' || number[0] == '-' ? 1 : 0;
    const bool digits = number.size() > sign && number.find_first_not_of("0123456789", sign) == std::string::npos;
    return digits ? TooLarge : NotANumber;
  }

  LineSource lines_;
  std::string fault_;
  std::vector<std::string> cuts_;
};

// True when an entry placed at (col, row) in direction dir keeps its length inside the grid.
bool InsideGrid(const Entry& e, int width, int height) {
  const int length = static_cast<int>(e.Text.size());
  const int lastCol = e.Dir == 'A' ? e.Col + std::max(length, 1) - 1 : e.Col;
  const int lastRow = e.Dir == 'D' ? e.Row + std::max(length, 1) - 1 : e.Row;
  return e.Col >= 1 && e.Row >= 1 && lastCol <= width && lastRow <= height;
}

// An entry as Create takes one: 2 to 24 digits.
bool IsEntryText(const std::string& text) {
  return text.size() >= 2 && text.find_first_not_of("0123456789") == std::string::npos;
}

void ReadEntry(FileReader& in, Entry& e, int index, int width, int height) {
  e.Text = in.Text(MaxEntryText, "the entry");
  if (in.Ok() && !IsEntryText(e.Text))
    in.Refuse("entry " + std::to_string(index) + " (" + AtLine(in.LineNumber()) + ") is not 2 to " +
              std::to_string(MaxEntryText) + " digits!");
  e.Col = in.Number();
  e.Row = in.Number();
  const std::string dir = in.Text();
  e.Dir = dir.empty() ? '\0' : dir[0];
  if (in.Ok() && e.Dir != 'A' && e.Dir != 'D' && e.Dir != 'N')
    in.Refuse(AtLine(in.LineNumber()) + " is no direction A, D or N!");
  e.ClueNo = static_cast<std::uint8_t>(in.Number() & 0xFF);
  e.Clue = in.Text(MaxClue, "the clue");
  if (in.Ok() && e.Dir != 'N' && !InsideGrid(e, width, height))
    in.Refuse("entry " + std::to_string(index) + " (" + AtLine(TextLineOf(index)) + ") leaves the grid!");
  // An entry out of the grid has no square, whatever a hand-edited file says.
  if (e.Dir == 'N') e.Col = e.Row = 0;
}

// The squares of a placed entry hold its digits; a file whose grid says otherwise was changed
// by hand or read while it was being rewritten, and its solution would contradict its entries.
bool AgreesWithGrid(const Entry& e, const Puzzle& r) {
  for (std::size_t k = 0; k < e.Text.size(); ++k) {
    const int x = e.Col + (e.Dir == 'A' ? static_cast<int>(k) : 0);
    const int y = e.Row + (e.Dir == 'D' ? static_cast<int>(k) : 0);
    if (r.Grid[x][y] != e.Text.str()[k]) return false;
  }
  return true;
}

// Whether two placed entries of one direction share a square.
bool Overlap(const Entry& a, const Entry& b) {
  if (a.Dir != b.Dir) return false;
  const bool across = a.Dir == 'A';
  if ((across ? a.Row != b.Row : a.Col != b.Col)) return false;
  const int aFirst = across ? a.Col : a.Row, bFirst = across ? b.Col : b.Row;
  return aFirst < bFirst + static_cast<int>(b.Text.size()) && bFirst < aFirst + static_cast<int>(a.Text.size());
}

void CheckOverlaps(FileReader& in, const Puzzle& r) {
  for (int j = 2; j <= r.EntryCount && in.Ok(); ++j)
    for (int i = 1; i < j && in.Ok(); ++i)
      if (r.Entries[i].Placed() && r.Entries[j].Placed() && Overlap(r.Entries[i], r.Entries[j]))
        in.Refuse("entry " + std::to_string(j) + " (" + AtLine(TextLineOf(j)) + ") lies on the squares of entry " +
                  std::to_string(i) + "!");
}

// Every square that holds a digit belongs to an entry: a square of none would stand in the
// printed grid with no clue.
void CheckSquaresBelong(FileReader& in, const Puzzle& r) {
  if (!in.Ok()) return;  // the counts and places may lie outside the tables
  bool covered[MaxGridWidth + 1][MaxGridHeight + 1] = {};
  for (int i = 1; i <= r.EntryCount; ++i) {
    const Entry& e = r.Entries[i];
    if (!e.Placed()) continue;
    for (int k = 0; k < static_cast<int>(e.Text.size()); ++k)
      covered[e.Col + (e.Dir == 'A' ? k : 0)][e.Row + (e.Dir == 'D' ? k : 0)] = true;
  }
  for (int y = 1; y <= r.GridHeight && in.Ok(); ++y)
    for (int x = 1; x <= r.GridWidth && in.Ok(); ++x)
      if (r.Grid[x][y] != ' ' && !covered[x][y])
        in.Refuse("square " + std::to_string(x) + " of " + AtLine(TextLineOf(r.EntryCount + 1) - 1 + y) +
                  " belongs to no entry!");
}

void CheckGrid(FileReader& in, const Puzzle& r) {
  for (int i = 1; i <= r.EntryCount && in.Ok(); ++i)
    if (r.Entries[i].Placed() && !AgreesWithGrid(r.Entries[i], r))
      in.Refuse("the grid disagrees with entry " + std::to_string(i) + " (" + AtLine(TextLineOf(i)) + ")!");
  CheckOverlaps(in, r);
  CheckSquaresBelong(in, r);
}

// A stored name names a file in the current folder only: a folder before it is left out.
std::string NameInThisFolder(const std::string& stored) {
  const std::size_t slash = stored.rfind('/');
  return slash == std::string::npos ? stored : stored.substr(slash + 1);
}

}  // namespace

std::size_t FormatPuzzleFile(const Puzzle& p, std::string_view fileName, char* buffer, std::size_t capacity) {
  FileWriter out(buffer, capacity);
  const int width = std::clamp(p.GridWidth, 0, MaxGridWidth);
  const int height = std::clamp(p.GridHeight, 0, MaxGridHeight);
  const int count = std::clamp(p.EntryCount, 0, MaxEntries);
  out.Line(p.GridWidth);
  out.Line(p.GridHeight);
  out.Line(p.EntryCount);
  out.Line(p.ScreenMode);
  out.Line(fileName);
  out.Line(p.Title.str());
  for (int i = 1; i <= count; ++i) {
    const Entry& e = p.Entries[i];
    out.Line(e.Text.str());
    out.Line(e.Col);
    out.Line(e.Row);
    out.Line(std::string_view(&e.Dir, 1));
    out.Line(e.ClueNo);
    out.Line(e.Clue.str());
  }
  for (int y = 1; y <= height; ++y) {
    for (int x = 1; x <= width; ++x) out.Put(std::string_view(&p.Grid[x][y], 1));
    out.Put("\r\n");
  }
  return out.Length();
}

std::string PuzzleFileText(const Puzzle& puzzle) {
  std::string bytes(PuzzleFileCapacity, '\0');
  bytes.resize(FormatPuzzleFile(puzzle, puzzle.FileName.str(), bytes.data(), bytes.size()));
  return bytes;
}

namespace {

void ReadHeader(FileReader& in, Puzzle& r) {
  r.GridWidth = in.NumberIn(MinGridSize, MaxGridWidth, "the grid width");
  r.GridHeight = in.NumberIn(MinGridSize, MaxGridHeight, "the grid height");
  r.EntryCount = in.NumberIn(0, MaxEntries, "the count of entries");
  r.ScreenMode = static_cast<std::uint8_t>(in.Number() & 0xFF);
  r.FileName = NameInThisFolder(in.Text(MaxFileName, "the file name"));
  r.Title = in.Text(MaxTitle, "the title");
}

}  // namespace

Status ReadPuzzleHeader(std::istream& stream, Puzzle& record) {
  FileReader in(stream);
  ReadHeader(in, record);
  return in.Verdict();
}

Status ReadPuzzleFile(std::istream& stream, Puzzle& r, std::vector<std::string>* cuts) {
  FileReader in(stream);
  ReadHeader(in, r);
  for (int i = 1; i <= r.EntryCount && in.Ok(); ++i) ReadEntry(in, r.Entries[i], i, r.GridWidth, r.GridHeight);
  for (int y = 1; y <= r.GridHeight && in.Ok(); ++y) {
    // A row cut short by an editor that strips trailing blanks ends in empty squares.
    const std::string row = PadRight(in.Text(), r.GridWidth);
    for (int x = 1; x <= r.GridWidth; ++x) r.Grid[x][y] = row[x - 1];
  }
  CheckGrid(in, r);
  if (cuts != nullptr && in.Ok()) *cuts = in.Cuts();
  return in.Verdict();
}

void TakePuzzleFile(const Puzzle& from, Puzzle& to) {
  to.GridWidth = std::clamp(from.GridWidth, MinGridSize, MaxGridWidth);
  to.GridHeight = std::clamp(from.GridHeight, MinGridSize, MaxGridHeight);
  to.EntryCount = std::clamp(from.EntryCount, 0, MaxEntries);
  to.ScreenMode = from.ScreenMode;
  to.FileName = from.FileName;
  to.Title = from.Title;
  for (int i = 1; i <= to.EntryCount; ++i) to.Entries[i] = from.Entries[i];
  for (int x = 1; x <= to.GridWidth; ++x)
    for (int y = 1; y <= to.GridHeight; ++y) to.Grid[x][y] = from.Grid[x][y];
}

}  // namespace gw
