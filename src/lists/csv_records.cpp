#include "lists/csv_records.h"

#include <csv.h>

#include <algorithm>
#include <string_view>

namespace gw {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// What the callbacks build while libcsv reads.
struct Reading {
  CsvText text;
  int line = 1;          // of the byte being read
  int recordLine = 0;    // where the record being read starts; 0 between records
  std::vector<std::string> fields;
};

void FieldRead(void* field, std::size_t length, void* data) {
  auto& reading = *static_cast<Reading*>(data);
  reading.fields.emplace_back(static_cast<const char*>(field), length);
}

void RecordRead(int, void* data) {
  auto& reading = *static_cast<Reading*>(data);
  reading.text.records.push_back(CsvRecord{reading.recordLine, std::move(reading.fields)});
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

std::string ParseError(int error) {
  return error == CSV_EPARSE ? "a field is badly quoted" : csv_strerror(error);
}

}  // namespace

std::string AtLine(int line, const std::string& text) { return "line " + std::to_string(line) + ": " + text; }

char CsvSeparator(const std::string& bytes) {
  int commas = 0, semicolons = 0;
  bool quoted = false;
  std::string_view text = WithoutMark(bytes);
  // Blank lines give no record, so the first line is the first that holds something.
  text.remove_prefix(std::min(text.find_first_not_of("\r\n"), text.size()));
  for (char c : text) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n' || c == '\r') break;
    if (c == ',') ++commas;
    if (c == ';') ++semicolons;
  }
  return semicolons > commas ? ';' : ',';
}

CsvText ReadCsvRecords(const std::string& bytes) {
  Reading reading;
  Parser parser;
  if (!parser.Ok()) return CsvText{{}, "out of memory"};
  csv_set_delim(parser.Get(), static_cast<unsigned char>(CsvSeparator(bytes)));
  // One byte at a time, so that each record knows the line it starts on.
  for (char c : WithoutMark(bytes)) {
    if (reading.recordLine == 0 && c != '\n' && c != '\r') reading.recordLine = reading.line;
    if (csv_parse(parser.Get(), &c, 1, FieldRead, RecordRead, &reading) != 1)
      return CsvText{{}, AtLine(reading.line, ParseError(csv_error(parser.Get())))};
    if (c == '\n') ++reading.line;
  }
  if (csv_fini(parser.Get(), FieldRead, RecordRead, &reading) != 0)
    return CsvText{{}, AtLine(reading.recordLine, "a quoted field is not closed")};
  return std::move(reading.text);
}

}  // namespace gw
