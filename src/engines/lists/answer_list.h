// A list of answers and clues as a teacher keeps it in a spreadsheet, read for a new puzzle:
// each record an answer, then an optional clue; a header record and empty records left out.
#pragma once

#include <string>
#include <vector>

#include "base/toolkit/nearest_text.h"
#include "base/toolkit/outcome.h"

namespace gw {

struct ListedAnswer {
  int line = 0;
  std::string answer;                   // digits, cleaned and cut as Create takes them
  std::string clue;                     // code page 437, at most 96 characters; empty for none
  std::vector<TextChange> clueChanges;  // where the clue was written to fit the code page
};

struct AnswerList {
  std::vector<ListedAnswer> answers;
  std::vector<std::string> warnings;  // texts cut or characters left out, one line each
};

// A cell of UTF-8 text as one line of code page 437, in its nearest text: a line break or tab
// inside it becomes a blank (a puzzle file holds a text on one line).
NearestText OneLineNearestText(const std::string& utf8);
// The same, with the characters without a form counted in dropped.
std::string OneLineText(const std::string& utf8, int& dropped);

// The answers of a CSV text in UTF-8. Answers follow Create's rules: blanks and full stops are
// taken out; any other character but digits, or a single digit, is an error; more than 24 digits
// are cut to 24; more than 40 answers are an error. Clues are cut to 96 characters. Or why the
// list cannot be taken, naming its line.
Outcome<AnswerList> ReadAnswerList(const std::string& csvBytes);

}  // namespace gw
