#include "engines/lists/csv_records.h"

#include <csv.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace gw {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// What the callbacks build while libcsv reads.
struct Reading {
  std::vector<CsvRecord> records;
  int line = 1;        // of the byte being read
  int recordLine = 0;  // where the record being read starts; 0 between records
  std::vector<std::string> fields;
};

void FieldRead(void* field, std::size_t length, void* data) {
  auto& reading = *static_cast<Reading*>(data);
  reading.fields.emplace_back(static_cast<const char*>(field), length);
}

void RecordRead(int, void* data) {
  auto& reading = *static_cast<Reading*>(data);
  reading.records.push_back(CsvRecord{reading.recordLine, std::move(reading.fields)});
  reading.fields.clear();
  reading.recordLine = 0;
}

std::string_view WithoutMark(const std::string& bytes) {
  std::string_view view(bytes);
  if (view.starts_with(ByteOrderMark)) view.remove_prefix(ByteOrderMark.size());
  return view;
}

// Owns the parser, which libcsv leaves to its caller to free.
class Parser {
 public:
  Parser() { ok_ = csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI) == 0; }
  ~Parser() { csv_free(&parser_); }
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;
  bool Ok() const { return ok_; }
  csv_parser* operator->() { return &parser_; }
  csv_parser* Get() { return &parser_; }

 private:
  csv_parser parser_{};
  bool ok_ = false;
};

std::string ParseError(int error) { return error == CSV_EPARSE ? "a field is badly quoted" : csv_strerror(error); }

}  // namespace

std::string AtLine(int line, const std::string& text) { return "line " + std::to_string(line) + ": " + text; }

namespace {

// How many lines that hold something the separator is judged over.
constexpr int JudgedLines = 10;

// The first lines that hold something, split at line ends outside quotes.
std::vector<std::string_view> FirstLines(std::string_view text) {
  std::vector<std::string_view> lines;
  bool quoted = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size() && static_cast<int>(lines.size()) < JudgedLines; ++i) {
    if (i < text.size() && text[i] == '"') quoted = !quoted;
    if (i < text.size() && (quoted || (text[i] != '\n' && text[i] != '\r'))) continue;
    if (i > start) lines.push_back(text.substr(start, i - start));
    start = i + 1;
  }
  return lines;
}

// The first field of a line cut at separator outside quotes, without its quotes.
std::string FirstField(std::string_view line, char separator) {
  std::string field;
  bool quoted = false;
  for (char c : line) {
    if (c == '"')
      quoted = !quoted;
    else if (c == separator && !quoted)
      break;
    else
      field.push_back(c);
  }
  return field;
}

// An answer (digits among blanks and full stops) or the header's first word.
bool StartsARecord(const std::string& field) {
  std::string upper, digits;
  for (char c : field) {
    upper.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    if (c != ' ' && c != '.') digits.push_back(c);
  }
  if (upper == "ANSWER" || upper == "NUMBER") return true;
  return !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos;
}

int Outside(std::string_view line, char wanted) {
  int count = 0;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    if (!quoted && c == wanted) ++count;
  }
  return count;
}

}  // namespace

char CsvSeparator(const std::string& bytes) {
  const std::vector<std::string_view> lines = FirstLines(WithoutMark(bytes));
  // The separator that leaves the first field an answer on more lines wins: a clue that holds
  // semicolons cannot turn a list of commas. Where that cannot tell, the one used more often.
  int commaStarts = 0, semicolonStarts = 0, commas = 0, semicolons = 0;
  for (std::string_view line : lines) {
    commaStarts += StartsARecord(FirstField(line, ',')) ? 1 : 0;
    semicolonStarts += StartsARecord(FirstField(line, ';')) ? 1 : 0;
    commas += Outside(line, ',');
    semicolons += Outside(line, ';');
  }
  if (commaStarts != semicolonStarts) return semicolonStarts > commaStarts ? ';' : ',';
  return semicolons > commas ? ';' : ',';
}

Outcome<std::vector<CsvRecord>> ReadCsvRecords(const std::string& bytes) {
  Reading reading;
  Parser parser;
  if (!parser.Ok()) return Failure{"out of memory"};
  csv_set_delim(parser.Get(), static_cast<unsigned char>(CsvSeparator(bytes)));
  // libcsv grows a field by this much at a time: small steps make a cell of megabytes crawl.
  csv_set_blk_size(parser.Get(), 1 << 16);
  // One byte at a time, so that each record knows the line it starts on.
  const std::string_view view = WithoutMark(bytes);
  for (const char& c : view) {
    if (reading.recordLine == 0 && c != '\n' && c != '\r') reading.recordLine = reading.line;
    if (csv_parse(parser.Get(), &c, 1, FieldRead, RecordRead, &reading) != 1)
      return Failure{AtLine(reading.line, ParseError(csv_error(parser.Get())))};
    if (c == '\n' || (c == '\r' && (&c == &view.back() || (&c)[1] != '\n'))) ++reading.line;
  }
  if (csv_fini(parser.Get(), FieldRead, RecordRead, &reading) != 0)
    return Failure{AtLine(reading.recordLine, "a quoted field is not closed")};
  return std::move(reading.records);
}

}  // namespace gw
