// The records of a CSV text as spreadsheets write it, read by libcsv (RFC 4180 quoting), each
// with the line it starts on.
#pragma once

#include <string>
#include <vector>

#include "base/toolkit/outcome.h"

namespace gw {

struct CsvRecord {
  int line = 0;  // from 1
  std::vector<std::string> fields;
};

// The records of bytes. A byte order mark at the start is skipped. The separator is the comma,
// or the semicolon where the first line that holds something has more of them than commas
// outside quotes (as spreadsheets write where the comma is the decimal sign). Blank lines give
// no record. Or why the text cannot be read, naming its line.
Outcome<std::vector<CsvRecord>> ReadCsvRecords(const std::string& bytes);

// "line N: text": how an error or warning about a list names its line.
std::string AtLine(int line, const std::string& text);

// The separator ReadCsvRecords takes for bytes (after any byte order mark).
char CsvSeparator(const std::string& bytes);

}  // namespace gw
