#include "engines/lists/answer_list.h"

#include <algorithm>
#include <string_view>

#include "base/puzzle/puzzle.h"
#include "base/toolkit/cp437.h"
#include "base/toolkit/utilities.h"
#include "engines/lists/csv_records.h"
#include "engines/lists/list_text.h"

namespace gw {
namespace {

// A message quotes a bad text only so far: enough to find it in the list.
constexpr std::size_t QuotedRoom = 40;

std::string Excerpt(const std::string& text) {
  return text.size() > QuotedRoom ? text.substr(0, QuotedRoom) + "..." : text;
}
std::string Quoted(const std::string& text) { return "\"" + Excerpt(text) + "\""; }

// The first characters of a UTF-8 cell, so that a cell of megabytes is cut before it is converted.
std::string Leading(const std::string& utf8, std::size_t characters) {
  std::size_t at = 0;
  for (std::size_t count = 0; at < utf8.size(); ++at) {
    if ((static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80) continue;
    if (count++ == characters) break;
  }
  return utf8.substr(0, at);
}

// Far more than any answer or clue holds, blanks and full stops between digits included.
constexpr std::size_t CellRoom = 4096;

bool IsEmpty(const CsvRecord& record) {
  return std::all_of(record.fields.begin(), record.fields.end(), [](const std::string& f) { return f.empty(); });
}

bool IsHeader(const CsvRecord& record) {
  std::string first = UpperCase(record.fields.at(0));
  return first == "ANSWER" || first == "NUMBER";
}

// UTF-8 field as code page 437, telling what could not be kept; cut to CellRoom characters.
std::string Converted(const std::string& field, int line, const char* what, AnswerList& list,
                      std::vector<TextChange>* changes = nullptr) {
  NearestText nearest = OneLineNearestText(Leading(field, CellRoom));
  std::string& text = nearest.text;
  const int dropped = nearest.dropped;
  if (changes != nullptr) *changes = std::move(nearest.changes);
  if (dropped > 0)
    list.warnings.push_back(AtLine(line, std::to_string(dropped) + " character" + (dropped == 1 ? "" : "s") +
                                             " of the " + what + " left out: code page 437 has no form for them"));
  return text;
}

// Beyond CellRoom an answer may hold only what Create takes out or keeps.
bool RestIsDigits(const std::string& field) {
  return field.find_first_not_of("0123456789 .\t\r\n", Leading(field, CellRoom).size()) == std::string::npos;
}

// The spaces that spreadsheets put between the thousands of a number ("1 235" in French), as
// the blanks Create takes out.
std::string WithPlainBlanks(std::string field) {
  for (const std::string_view space : {"\xC2\xA0", "\xE2\x80\xAF", "\xE2\x80\x89"})
    for (std::size_t at = field.find(space); at != std::string::npos; at = field.find(space, at))
      field.replace(at, space.size(), " ");
  return field;
}

// The answer of a record as Create cleans a typed entry; or why it is refused.
Status TakeAnswer(const CsvRecord& record, AnswerList& list, ListedAnswer& listed) {
  const std::string field = WithPlainBlanks(record.fields.at(0));
  const std::string typed = Converted(field, record.line, "answer", list);
  std::string answer = RestIsDigits(field) ? CleanText(typed) : " ";
  if (answer.empty()) return Failure{AtLine(record.line, "no answer, only a clue")};
  if (answer == " ")
    return Failure{AtLine(record.line, Quoted(typed) + " is not a number: only digits, blanks and full stops")};
  if (answer.size() == 1)
    return Failure{AtLine(record.line, Quoted(typed) + " has one digit; an answer needs two or more")};
  if (answer.size() > MaxEntryText) {
    list.warnings.push_back(
        AtLine(record.line, Excerpt(answer) + " cut to its first " + std::to_string(MaxEntryText) + " digits"));
    answer.resize(MaxEntryText);
  }
  listed.answer = answer;
  return {};
}

// The clue's cell; where a row has more cells than answer and clue (a list typed by hand, a comma
// in a clue without quotes), the rest of the line too, with a warning: nothing is cut in silence.
std::string ClueCell(const CsvRecord& record, char separator, AnswerList& list) {
  std::size_t last = record.fields.size();
  while (last > 2 && record.fields[last - 1].empty()) --last;  // the empty cells a spreadsheet adds
  std::string cell = record.fields[1];
  for (std::size_t i = 2; i < last; ++i) cell += separator + record.fields[i];
  if (last > 2)
    list.warnings.push_back(AtLine(record.line, std::string("more cells than answer and clue: the clue is the rest of "
                                                            "the line; put a clue that holds a ") +
                                                    (separator == ',' ? "comma" : "semicolon") + " in quotes"));
  return cell;
}

void TakeClue(const CsvRecord& record, char separator, AnswerList& list, ListedAnswer& listed) {
  if (record.fields.size() < 2) return;
  std::string clue = Converted(ClueCell(record, separator, list), record.line, "clue", list, &listed.clueChanges);
  if (clue.size() > MaxClue) {
    list.warnings.push_back(AtLine(record.line, "clue cut to " + std::to_string(MaxClue) + " characters"));
    clue.resize(MaxClue);
  }
  listed.clue = clue;
}

}  // namespace

NearestText OneLineNearestText(const std::string& utf8) {
  std::string line;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') continue;  // CR LF is one break
    line += c == '\r' || c == '\n' || c == '\t' ? ' ' : c;
  }
  return Utf8ToNearestCp437(line);
}

std::string OneLineText(const std::string& utf8, int& dropped) {
  NearestText nearest = OneLineNearestText(utf8);
  dropped = nearest.dropped;
  return std::move(nearest.text);
}

Outcome<AnswerList> ReadAnswerList(const std::string& csvBytes) {
  if (const Status text = CheckListText(csvBytes); !text.ok()) return Failure{text.message()};
  const Outcome<std::vector<CsvRecord>> csv = ReadCsvRecords(csvBytes);
  if (!csv.ok()) return Failure{csv.message()};
  const char separator = CsvSeparator(csvBytes);
  AnswerList list;
  bool first = true;
  for (const CsvRecord& record : *csv) {
    if (IsEmpty(record)) continue;
    const bool header = first && IsHeader(record);
    first = false;
    if (header) continue;
    if (list.answers.size() == static_cast<std::size_t>(MaxEntries))
      return Failure{AtLine(record.line, "more than " + std::to_string(MaxEntries) + " answers")};
    ListedAnswer listed{record.line, "", "", {}};
    if (const Status taken = TakeAnswer(record, list, listed); !taken.ok()) return Failure{taken.message()};
    TakeClue(record, separator, list, listed);
    list.answers.push_back(std::move(listed));
  }
  return list;
}

}  // namespace gw
