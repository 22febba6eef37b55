// Reading a teacher's list: CSV as spreadsheets write it, answers by Create's rules, the clues
// in code page 437, and every refusal naming its line.
#include "engines/lists/answer_list.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engines/lists/csv_records.h"

namespace gw::test {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Reduces a list to its answers and clues, in order, so that one comparison catches a missing,
// extra, swapped or altered entry. Line numbers and warnings are not part of the pairs, so a test
// that cares about them has to check them on its own.
Pairs AnswersAndClues(const AnswerList& list) {
  Pairs pairs;
  for (const ListedAnswer& a : list.answers) pairs.emplace_back(a.answer, a.clue);
  return pairs;
}

// Each case must read without any warning as well as give the right pairs. That separates harmless
// oddities, such as the empty cells in "12,a,,", from the surplus cells of the next test, which
// are kept but reported.
TEST(AnswerListTest, ListsAsSpreadsheetsWriteThem) {
  struct Case {
    const char* what;
    std::string csv;
    Pairs expected;
  };
  // clang-format off
  const std::vector<Case> cases{
      {"LF line ends, a clue and none", "123,Count up\n345\n", {{"123", "Count up"}, {"345", ""}}},
      {"CR LF line ends", "123,Count up\r\n345,Three more\r\n", {{"123", "Count up"}, {"345", "Three more"}}},
      {"no line end at the end", "12,a\n34,b", {{"12", "a"}, {"34", "b"}}},
      {"quoted fields", "12,\"a, b\"\n34,\"He said \"\"six\"\"\"\n", {{"12", "a, b"}, {"34", "He said \"six\""}}},
      {"a clue over lines: a blank for each break", "12,\"one\ntwo\r\nthree\tfour\"\n34,x\n",
       {{"12", "one two three four"}, {"34", "x"}}},
      {"semicolons, more than commas on the first line", "12;\"a;b\"\n34;5,6\n", {{"12", "a;b"}, {"34", "5,6"}}},
      {"semicolons after blank lines", "\r\n\n12;\"a,b\"\n", {{"12", "a,b"}}},
      {"semicolons inside quotes do not count", "12,\"a;b;c\"\n", {{"12", "a;b;c"}}},
      {"commas inside quotes do not count", "12;\"a,b,c\"\n", {{"12", "a,b,c"}}},
      {"a header", "Answer,Clue\n12,a\n", {{"12", "a"}}},
      {"a header in capitals, semicolons", "NUMBER;CLUE\n12;a\n", {{"12", "a"}}},
      {"a byte order mark and a header", "\xEF\xBB\xBFnumber,clue\r\n12,a\r\n", {{"12", "a"}}},
      {"a byte order mark before an answer", "\xEF\xBB\xBF" "12,a\n", {{"12", "a"}}},
      {"empty records", "\n12,a\n\n,,\n   \n34\n\r\n", {{"12", "a"}, {"34", ""}}},
      {"empty cells after the clue", "12,a,,\n34,,\n", {{"12", "a"}, {"34", ""}}},
      {"blanks and full stops taken out", "1 2.3,x\n\" 4.5 6 \",y\n", {{"123", "x"}, {"456", "y"}}},
      {"a leading zero kept, as Create keeps it", "0123,x\n", {{"0123", "x"}}},
      {"no-break and narrow spaces between thousands", "1\xC2\xA0" "235,x\n7\xE2\x80\xAF" "500\xE2\x80\x89" "25,y\n",
       {{"1235", "x"}, {"750025", "y"}}},
      {"accented clues in code page 437", "12,Caf\xC3\xA9 \xC3\xBC\n", {{"12", "Caf\x82 \x81"}}},
      {"blanks of a quoted clue kept", "12,\"  two  \"\n", {{"12", "  two  "}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    const Outcome<AnswerList> list = ReadAnswerList(c.csv);
    // ASSERT leaves the whole test at the first refused list, because the lines below dereference
    // the outcome, which holds a list only when the read succeeded. The EXPECT lines let the
    // remaining cases run.
    ASSERT_TRUE(list.ok()) << c.what << ": " << list.message();
    EXPECT_EQ(AnswersAndClues(*list), c.expected) << c.what;
    EXPECT_TRUE(list->warnings.empty()) << c.what;
  }
}

// A comma in a clue without quotes, as a list typed by hand has it: the clue keeps the rest of
// its line, and the line is named.
TEST(AnswerListTest, MoreCellsThanAnswerAndClueStayInTheClue) {
  // clang-format off
  const std::vector<std::pair<std::string, Pairs>> cases{
      {"22,Half of 44\n3534,Half of 7,068\n", {{"22", "Half of 44"}, {"3534", "Half of 7,068"}}},
      {"12,a,\"b,c\",d,,\n34,x\n", {{"12", "a,b,c,d"}, {"34", "x"}}},
      {"12;a;b\n34;x\n", {{"12", "a;b"}, {"34", "x"}}},
  };
  // clang-format on
  for (const auto& [csv, expected] : cases) {
    // Surplus cells are joined again with the list's own separator, after unquoting and without
    // the empty cells at the end: a, "b,c", d and two empty cells become "a,b,c,d", while the
    // semicolon list gives "a;b".
    const Outcome<AnswerList> list = ReadAnswerList(csv);
    ASSERT_TRUE(list.ok()) << csv << ": " << list.message();
    EXPECT_EQ(AnswersAndClues(*list), expected) << csv;
    // Must stop the test on a wrong count, since the next check indexes the first warning.
    ASSERT_EQ(list->warnings.size(), 1u) << csv;
    EXPECT_TRUE(list->warnings[0].starts_with(csv.starts_with("22,") ? "line 2: more cells" : "line 1: more cells"))
        << list->warnings[0];
  }
}

TEST(AnswerListTest, EachRecordKnowsItsLine) {
  const Outcome<std::vector<CsvRecord>> csv = ReadCsvRecords("\xEF\xBB\xBF\n12,\"a\nb\"\r\n\r\n34\n");
  ASSERT_TRUE(csv.ok()) << csv.message();
  ASSERT_EQ(csv->size(), 2u);
  EXPECT_EQ(csv->at(0).line, 2);
  EXPECT_EQ(csv->at(1).line, 5);
}

TEST(AnswerListTest, RefusalsNameTheirLineAndText) {
  std::string fortyOne;
  // Gives the answers 10 to 50, one to a line, each taking exactly three bytes with its line end;
  // the last check of this test relies on that width.
  for (int i = 0; i < 41; ++i) fortyOne += std::to_string(10 + i) + "\n";
  // clang-format off
  const std::vector<std::pair<std::string, std::string>> cases{
      {"12,a\n12a,b\n", "line 2: \"12a\" is not a number: only digits, blanks and full stops"},
      {"12\n7,seven\n", "line 2: \"7\" has one digit; an answer needs two or more"},
      {"12\n,only a clue\n", "line 2: no answer, only a clue"},
      {"12\n . . ,dots\n", "line 2: no answer, only a clue"},
      {"12\n34\nanswer,clue\n", "line 3: \"answer\" is not a number: only digits, blanks and full stops"},
      {"12;a\n34,5;b\n", "line 2: \"34,5\" is not a number: only digits, blanks and full stops"},
      {fortyOne, "line 41: more than 40 answers"},
      {"12,\"a\n34,b\n", "line 1: a quoted field is not closed"},
      {"12,a\n34,b\"c\n", "line 2: a field is badly quoted"},
      {"12,\"a\"b\n", "line 1: a field is badly quoted"},
  };
  // clang-format on
  for (const auto& [csv, error] : cases) {
    const Outcome<AnswerList> list = ReadAnswerList(csv);
    EXPECT_FALSE(list.ok()) << csv;
    EXPECT_EQ(list.message(), error) << csv;
  }
  // Dropping three bytes removes "50" and its line end, leaving 10 to 49. Exactly 40 answers are
  // still accepted, so the limit is inclusive.
  EXPECT_EQ(ReadAnswerList(fortyOne.substr(0, fortyOne.size() - 3))->answers.size(), 40u);
}

TEST(AnswerListTest, LongTextsAreCutWithAWarning) {
  const std::string digits30 = "123456789012345678901234567890";
  const std::string clue100(100, 'c');
  const Outcome<AnswerList> list = ReadAnswerList(digits30 + "," + clue100 + "\n12,\xF0\x9F\x98\x80 smile\n");
  ASSERT_TRUE(list.ok()) << list.message();
  // The emoji is dropped but the blank after it stays, so the clue is " smile" with its leading
  // blank.
  EXPECT_EQ(AnswersAndClues(*list), (Pairs{{digits30.substr(0, 24), std::string(96, 'c')}, {"12", " smile"}}));
  // Warnings come in line order, and within a line the answer's before the clue's. The emoji takes
  // four bytes in UTF-8 but counts as one character.
  EXPECT_EQ(list->warnings, (std::vector<std::string>{
                                "line 1: " + digits30 + " cut to its first 24 digits",
                                "line 1: clue cut to 96 characters",
                                "line 2: 1 character of the clue left out: code page 437 has no form for them",
                            }));
}

// Spreadsheets on Windows save CSV in their own code page, or as UTF-16 "Unicode Text", unless
// told to use UTF-8: such a list is refused whole, never taken with its letters dropped.
TEST(AnswerListTest, AListThatIsNotUtf8IsRefusedNamingItsLine) {
  const std::string notUtf8 = "the list is not UTF-8 text (save it as CSV UTF-8)";
  // This message names no line because it concerns the encoding of the whole text. The cases
  // expect it both with a byte order mark and without one. Their strings are built with explicit
  // lengths, as a NUL would otherwise end them early.
  const std::string utf16 = "the list is UTF-16 text (a spreadsheet's \"Unicode Text\"): save it as CSV UTF-8";
  // clang-format off
  const std::vector<std::pair<std::string, std::string>> cases{
      {"12,Caf\xE9 \xE0 la carte\n34,ok\n", "line 1: " + notUtf8},
      {"12,a\n12\xE9" "4,b\n", "line 2: " + notUtf8},  // 12é4 in Windows-1252 is no 124
      {"12,a\r34,b\r56\xFF\r", "line 3: " + notUtf8},
      {"12,a\n34,\xC3", "line 2: " + notUtf8},  // a character cut off at the end
      {std::string("12,a\n3\0" "4,b\n", 10), "line 2: a NUL byte: the list is not text; save it as CSV UTF-8"},
      {"\xFF\xFE" + std::string("1\0" "2\0", 4), utf16},
      {std::string("1\0" "2\0" ",\0" "a\0", 8), utf16},
  };
  // clang-format on
  for (const auto& [csv, error] : cases) {
    const Outcome<AnswerList> list = ReadAnswerList(csv);
    EXPECT_FALSE(list.ok()) << csv;
    EXPECT_EQ(list.message(), error) << csv;
  }
}

TEST(AnswerListTest, TheSeparatorIsJudgedByTheAnswersItLeaves) {
  // clang-format off
  const std::vector<std::pair<std::string, Pairs>> cases{
      {"1234,See 3;4;5\n56,x\n", {{"1234", "See 3;4;5"}, {"56", "x"}}},
      {"1234;3,5 more\n56;x\n", {{"1234", "3,5 more"}, {"56", "x"}}},
      {"Answer;Clue\n12;a,b\n", {{"12", "a,b"}}},
      {"\"12\";\"a,b,c\"\n", {{"12", "a,b,c"}}},
      {"12\n34\n", {{"12", ""}, {"34", ""}}},
  };
  // clang-format on
  for (const auto& [csv, expected] : cases) {
    const Outcome<AnswerList> list = ReadAnswerList(csv);
    ASSERT_TRUE(list.ok()) << csv << ": " << list.message();
    EXPECT_EQ(AnswersAndClues(*list), expected) << csv;
  }
}

TEST(AnswerListTest, CrAloneEndsALine) {
  const Outcome<std::vector<CsvRecord>> csv = ReadCsvRecords("12,a\r\r34,b\r56,\"c\rd\"\r78\r");
  ASSERT_TRUE(csv.ok()) << csv.message();
  ASSERT_EQ(csv->size(), 4u);
  EXPECT_EQ(csv->at(1).line, 3);
  EXPECT_EQ(csv->at(2).line, 4);
  EXPECT_EQ(csv->at(3).line, 6);
  EXPECT_EQ(ReadAnswerList("12,a\r34,b\r5x,c\r").message(),
            "line 3: \"5x\" is not a number: only digits, blanks and full stops");
}

// A cell of megabytes is cut before it is converted, and a message quotes only its start.
TEST(AnswerListTest, AHugeCellIsCutAndQuotedShort) {
  const std::string huge(1 << 20, '7');
  const Outcome<AnswerList> clue = ReadAnswerList("12," + std::string(1 << 20, 'c') + "\n");
  ASSERT_TRUE(clue.ok()) << clue.message();
  EXPECT_EQ(clue->answers.at(0).clue, std::string(96, 'c'));
  // An overlong answer is cut with a warning, not refused. The quote stops at 40 digits and "..."
  // marks the rest, whereas the 30 digits of the earlier test are quoted in full.
  const Outcome<AnswerList> answer = ReadAnswerList(huge + ",x\n");
  ASSERT_TRUE(answer.ok()) << answer.message();
  EXPECT_EQ(answer->warnings.at(0), "line 1: " + std::string(40, '7') + "... cut to its first 24 digits");
  // The stray x comes after more than a million digits, far beyond the 24 that would be kept, so
  // the check has to cover the whole cell before the cut.
  const Outcome<AnswerList> bad = ReadAnswerList(huge + "x,y\n");
  EXPECT_EQ(bad.message(),
            "line 1: \"" + std::string(40, '7') + "...\" is not a number: only digits, blanks and full stops");
}

TEST(AnswerListTest, AnEmptyListHasNoAnswersAndNoError) {
  for (const char* csv : {"", "\xEF\xBB\xBF", "answer,clue\n", "\n\n"}) {
    const Outcome<AnswerList> list = ReadAnswerList(csv);
    // Success does not promise an answer: a list with nothing but a header or blank lines reads
    // without error, so a caller that needs entries must test for emptiness itself.
    ASSERT_TRUE(list.ok()) << csv << ": " << list.message();
    EXPECT_TRUE(list->answers.empty()) << csv;
  }
}

}  // namespace
}  // namespace gw::test
