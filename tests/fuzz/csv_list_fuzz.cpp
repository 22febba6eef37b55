// Feeds arbitrary bytes to the reader of lists. Every list must either be refused with one short
// line that names no more than a little of its text, or give answers and clues inside the
// puzzle's limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/puzzle/puzzle.h"
#include "engines/lists/answer_list.h"
#include "engines/lists/csv_records.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

bool IsAnswer(const std::string& answer) {
  return answer.size() >= 2 && answer.size() <= gw::MaxEntryText &&
         answer.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const char separator = gw::CsvSeparator(bytes);
  Check(separator == ',' || separator == ';');
  const gw::Outcome<gw::AnswerList> read = gw::ReadAnswerList(bytes);
  // A message quotes at most about 40 characters of a bad text.
  Check(read.message().size() < 160);
  if (!read.ok()) return 0;
  const gw::AnswerList& list = *read;
  Check(list.answers.size() <= static_cast<std::size_t>(gw::MaxEntries));
  int line = 0;
  for (const gw::ListedAnswer& answer : list.answers) {
    Check(IsAnswer(answer.answer));
    Check(answer.clue.size() <= gw::MaxClue);
    Check(answer.clue.find_first_of("\r\n") == std::string::npos);
    Check(answer.line > line);
    line = answer.line;
  }
  for (const std::string& warning : list.warnings) Check(warning.size() < 160);
  return 0;
}
