// The clue language: texts read into forms and written back the same, the texts that are no
// logic clue, and what each form says of an answer.
#include <gtest/gtest.h>

#include "engines/logic/logic_clue.h"
#include "engines/logic/number_facts.h"

namespace gw {
namespace {

// One row for each form checked: the text must read as a single part with this form, number and
// references, and be written back letter for letter. "2 Down x 3", for example, must give Times
// with n 3 and the one reference 2 Down.
struct RoundTrip {
  const char* text;
  LogicForm form;
  // Stays 0 for a form that takes no number. It is also 0 in "Its digits multiply to 0", where the
  // 0 is the number read.
  unsigned n;
  // Each reference is the printed number and 'A' or 'D', in the order the text names them. The
  // order counts for a difference: "5 Down - 5 Across" must give 5 Down first.
  std::vector<ClueReference> refs;
};

// clang-format off
const RoundTrip RoundTrips[] = {
    {"A square", LogicForm::Square, 0, {}},
    {"A cube", LogicForm::Cube, 0, {}},
    {"A prime", LogicForm::Prime, 0, {}},
    {"A triangular number", LogicForm::Triangular, 0, {}},
    {"A palindrome", LogicForm::Palindrome, 0, {}},
    {"Even", LogicForm::Even, 0, {}},
    {"Odd", LogicForm::Odd, 0, {}},
    {"A multiple of 7", LogicForm::MultipleOf, 7, {}},
    {"A factor of 360", LogicForm::FactorOf, 360, {}},
    {"A power of 2", LogicForm::PowerOf, 2, {}},
    {"Its digits add up to 9", LogicForm::DigitSum, 9, {}},
    {"Its digits multiply to 0", LogicForm::DigitProduct, 0, {}},
    {"3 Across reversed", LogicForm::Reversed, 0, {{3, 'A'}}},
    {"12 Down + 5", LogicForm::Plus, 5, {{12, 'D'}}},
    {"1 Across - 10", LogicForm::Minus, 10, {{1, 'A'}}},
    {"2 Down x 3", LogicForm::Times, 3, {{2, 'D'}}},
    {"4 Across \xF6 4", LogicForm::DividedBy, 4, {{4, 'A'}}},
    {"1 Across + 2 Down", LogicForm::SumOf, 0, {{1, 'A'}, {2, 'D'}}},
    {"5 Down - 5 Across", LogicForm::DifferenceOf, 0, {{5, 'D'}, {5, 'A'}}},
    {"3 Across x 99 Down", LogicForm::ProductOf, 0, {{3, 'A'}, {99, 'D'}}},
    {"A multiple of 7 Down", LogicForm::MultipleOfEntry, 0, {{7, 'D'}}},
    {"A factor of 1 Across", LogicForm::FactorOfEntry, 0, {{1, 'A'}}},
    {"6 Across with its digits in another order", LogicForm::Rearranged, 0, {{6, 'A'}}},
    {"Less than 2 Down", LogicForm::LessThan, 0, {{2, 'D'}}},
    {"More than 10 Across", LogicForm::MoreThan, 0, {{10, 'A'}}},
};
// clang-format on

TEST(LogicClueText, EveryFormReadsAndIsWrittenBackTheSame) {
  for (const RoundTrip& trip : RoundTrips) {
    const std::optional<LogicClue> clue = ParseLogicClue(trip.text);
    // Both checks are assertions because the lines after them dereference the clue and take its
    // first part. A text that is refused or splits in two ends the test here.
    ASSERT_TRUE(clue) << trip.text;
    ASSERT_EQ(clue->size(), 1u) << trip.text;
    // The part is compared whole, so a number or reference left over on a form that should have
    // none fails as well.
    EXPECT_EQ(clue->front(), (LogicPart{trip.form, trip.n, trip.refs})) << trip.text;
    EXPECT_EQ(LogicClueText(*clue), trip.text);
  }
}

// The reader splits the text into parts in the order written, and the writer joins them again with
// a semicolon and one blank. Only the first part keeps its capital, so a part's text depends on
// where it stands in the clue.
TEST(LogicClueText, PartsJoinedBySemicolonAllCountAndTheLaterOnesGoSmall) {
  const std::optional<LogicClue> clue = ParseLogicClue("A square; its digits add up to 9; less than 3 Down");
  ASSERT_TRUE(clue);
  ASSERT_EQ(clue->size(), 3u);
  EXPECT_EQ((*clue)[1], (LogicPart{LogicForm::DigitSum, 9, {}}));
  EXPECT_EQ((*clue)[2], (LogicPart{LogicForm::LessThan, 0, {{3, 'D'}}}));
  EXPECT_EQ(LogicClueText(*clue), "A square; its digits add up to 9; less than 3 Down");
  // A part's first letter may be typed in either case; the text written back is the usual one.
  EXPECT_EQ(LogicClueText(*ParseLogicClue("a prime; Odd")), "A prime; odd");
}

// Most of these are near misses of a good text, to show that the reader takes one spelling only.
// "A square;even" and "A square ; even" both fail because the separator is exactly a semicolon and
// one blank. "A multiple of 07" fails on its leading zero, and 0 Across and 100 Across fall
// outside the clue numbers, of which 99 is still read above. The long power has 25 digits.
TEST(LogicClueText, OtherTextsAreNoLogicClue) {
  // clang-format off
  const char* const others[] = {
      "",  "721 + 514", "Half of 24", "A square ", " A square", "A  square", "A Square", "A square;",
      "A square;even", "A square ; even", "A square; ", "A multiple of 07", "A multiple of", "A multiple of x",
      "3 across reversed", "0 Across reversed", "100 Across reversed", "3 Across", "3 Across + ", "Across reversed",
      "3 Across / 2", "3 Across * 2", "A power of 1234567890123456789012345", "Less than 3", "An even number",
  };
  // clang-format on
  for (const char* text : others) EXPECT_FALSE(ParseLogicClue(text)) << '"' << text << '"';
}

// A clue, an answer and whether the one is true of the other. No puzzle is needed, since the
// answers of the named entries are given directly.
struct Judged {
  const char* clue;
  const char* answer;
  // The answers of the entries named, in the order the clue names them and not by clue number: "2
  // Down - 1 Across" has 456 first, so 456 - 123 = 333.
  std::vector<std::string> refs;
  bool holds;
};

// clang-format off
const Judged Judgements[] = {
    {"A square", "144", {}, true},         {"A square", "145", {}, false},
    {"A cube", "343", {}, true},           {"A cube", "344", {}, false},
    {"A prime", "2", {}, true},            {"A prime", "1", {}, false},
    {"A prime", "91", {}, false},          {"A prime", "3215031751", {}, false},  // fools bases 2 to 7
    {"A prime", "1000000007", {}, true},   {"A triangular number", "10", {}, true},
    {"A triangular number", "11", {}, false}, {"A palindrome", "1221", {}, true},
    {"A palindrome", "1231", {}, false},   {"Even", "58", {}, true},
    {"Odd", "58", {}, false},              {"A multiple of 7", "49", {}, true},
    {"A multiple of 0", "10", {}, false},  {"A factor of 36", "12", {}, true},
    {"A factor of 36", "10", {}, false},   {"A power of 2", "64", {}, true},
    {"A power of 2", "2", {}, true},       {"A power of 2", "1", {}, false},
    {"A power of 2", "96", {}, false},     {"Its digits add up to 9", "171", {}, true},
    {"Its digits multiply to 0", "105", {}, true}, {"Its digits multiply to 6", "123", {}, true},
    {"1 Across reversed", "321", {"123"}, true}, {"1 Across reversed", "123", {"123"}, false},
    {"1 Across + 5", "128", {"123"}, true}, {"1 Across - 5", "118", {"123"}, true},
    {"1 Across - 500", "1", {"123"}, false}, {"1 Across x 3", "369", {"123"}, true},
    {"1 Across \xF6 3", "41", {"123"}, true}, {"1 Across \xF6 2", "61", {"123"}, false},
    {"1 Across + 2 Down", "579", {"123", "456"}, true}, {"2 Down - 1 Across", "333", {"456", "123"}, true},
    {"1 Across - 2 Down", "1", {"123", "456"}, false}, {"1 Across x 2 Down", "56088", {"123", "456"}, true},
    {"A multiple of 1 Across", "246", {"123"}, true}, {"A multiple of 1 Across", "247", {"123"}, false},
    {"A factor of 1 Across", "41", {"123"}, true}, {"A factor of 1 Across", "40", {"123"}, false},
    {"1 Across with its digits in another order", "312", {"123"}, true},
    {"1 Across with its digits in another order", "123", {"123"}, false},
    {"1 Across with its digits in another order", "1123", {"123"}, false},
    {"Less than 1 Across", "122", {"123"}, true}, {"Less than 1 Across", "123", {"123"}, false},
    {"More than 1 Across", "124", {"123"}, true}, {"More than 1 Across", "99", {"123"}, false},
    {"A square; odd", "49", {}, true},     {"A square; odd", "64", {}, false},
};
// clang-format on

TEST(LogicClueMeaning, EachFormHoldsExactlyForTheAnswersItDescribes) {
  for (const Judged& j : Judgements) {
    const std::optional<LogicClue> clue = ParseLogicClue(j.clue);
    ASSERT_TRUE(clue) << j.clue;
    bool holds = true;
    // A clue holds only if all its parts do: 64 is a square but not odd, so "A square; odd" fails.
    // Each part gets the same list of answers, so a row whose parts name different entries would
    // need the list divided among them.
    for (const LogicPart& part : *clue) holds = holds && PartHolds(part, j.answer, j.refs);
    EXPECT_EQ(holds, j.holds) << j.clue << " for " << j.answer;
  }
}

// Small numbers are compared with a plain sieve of divisors, and two large ones with known
// results, since trial division would take far too long there.
TEST(LogicClueMeaning, PrimesAgreeWithTrialDivisionAndHoldForTwentyFourDigits) {
  for (unsigned n = 0; n < 20000; ++n) {
    // 0 and 1 start as not prime. 2 and 3 start as prime and stay so, because the loop below has
    // no divisor to try for them.
    bool prime = n >= 2;
    // Divisors up to the square root are enough, and the loop ends at the first one found: 91
    // stops at 7. With n below 20000, d * d stays far inside an unsigned.
    for (unsigned d = 2; d * d <= n && prime; ++d) prime = n % d != 0;
    ASSERT_EQ(IsPrime(n), prime) << n;
  }
  // 2^79 - 67 is prime; the 24-digit square of 999999999989 is not.
  EXPECT_TRUE(IsPrime((Whole{1} << 79) - 67));
  // The first factor is made a Whole before multiplying, so the product, close to 10^24 and too
  // large for 64 bits, is worked out in the wide type.
  EXPECT_FALSE(IsPrime(Whole{999999999989} * 999999999989));
}

}  // namespace
}  // namespace gw
