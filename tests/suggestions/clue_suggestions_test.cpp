// The clue suggestions, each read back by the tests' own evaluator: right by construction for
// every kind of entry, within the operand rules, at the forms of the class's level.
#include "engines/suggestions/clue_suggestions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "suggestions/clue_evaluator.h"
#include "support/scoped_env.h"

namespace gw::test {
namespace {

// The forms a class may meet at each level, spelt as the evaluator names them. Each set contains
// the one before it, so a form added to a lower level belongs in the higher ones too.
const std::set<std::string> LevelOneForms{"A + B", "A - B"};
// F6 is the division sign in code page 437. The blank after it also ends the escape: without it,
// the B would be read as one more hexadecimal digit.
const std::set<std::string> LevelTwoForms{"A + B",     "A - B",    "A x B",     "A \xF6 B",
                                          "half of A", "double A", "A x B + C", "A x B - C"};
const std::set<std::string> LevelThreeForms{"A + B",
                                            "A - B",
                                            "A x B",
                                            "A \xF6 B",
                                            "half of A",
                                            "double A",
                                            "A x B + C",
                                            "A x B - C",
                                            "A squared",
                                            "A cubed",
                                            "A to the power B",
                                            "A% of B",
                                            "the square root of A",
                                            "(A + B) x C"};
// Any level other than 1 or 2 gets the forms of level 3, so callers have to keep to 1, 2 and 3.
const std::set<std::string>& FormsOfLevel(int level) {
  return level == 1 ? LevelOneForms : level == 2 ? LevelTwoForms : LevelThreeForms;
}

// Multiplies k times, so a power of 0 gives 1. Nothing checks for overflow: the result must stay
// below 2 to the power 128, which the 24-digit values used here do by far.
std::string Power(Big base, int k) {
  Big n = 1;
  for (int i = 0; i < k; ++i) n *= base;
  return Decimal(n);
}

// Entries of 2 to 24 digits with no leading zero, from a fixed generator.
std::vector<std::string> GeneratedEntries(int count, std::uint64_t state) {
  std::vector<std::string> entries;
  for (int i = 0; i < count; ++i) {
    // A linear congruential step that relies on unsigned arithmetic wrapping at 64 bits. The same
    // state gives the same entries on every run.
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    // The lower bits of such a generator repeat after short periods, so they are shifted out
    // first. The remainder is 0 to 22, which makes 2 to 24 digits.
    const int digits = 2 + static_cast<int>((state >> 33) % 23);
    std::string entry;
    for (int d = 0; d < digits; ++d) {
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      // The first digit is drawn from 1 to 9, as a leading zero would make the entry one that gets
      // no suggestions; the others are drawn from 0 to 9.
      entry += static_cast<char>('0' + (d == 0 ? 1 + (state >> 33) % 9 : (state >> 33) % 10));
    }
    entries.push_back(entry);
  }
  return entries;
}

// Primes, squares, cubes, powers of two, entries of 24 digits, repeated digits, every two-digit
// number and a spread of others: a few hundred in all.
std::vector<std::string> TableOfEntries() {
  std::vector<std::string> entries{"11",
                                   "13",
                                   "97",
                                   "101",
                                   "7919",
                                   "65537",
                                   "1000003",
                                   "2147483647",
                                   "999999000001",
                                   "2305843009213693951",
                                   "100000000000000000000000",
                                   "999999999999999999999999",
                                   "123456789012345678901234",
                                   "340282366920938463463374",
                                   "10",
                                   "12",
                                   "16",
                                   "64",
                                   "1024",
                                   "729"};
  // These ranges overlap on purpose or not at no cost: 16 comes in as a number, a square and a
  // power of two, and is then just tested again.
  for (int n = 10; n <= 99; ++n) entries.push_back(std::to_string(n));
  for (int r = 4; r <= 40; ++r) entries.push_back(Power(r, 2));
  for (int r = 3; r <= 30; ++r) entries.push_back(Power(r, 3));
  // From 16 up to 2 to the power 79, the last power of two with 24 digits; the next one has 25 and
  // would get no suggestions.
  for (int k = 4; k <= 79; ++k) entries.push_back(Power(2, k));
  entries.push_back(Power(Big{999999999999ULL}, 2));  // 24 digits, a square
  entries.push_back(Power(99999999, 3));              // 24 digits, a cube
  for (char d = '1'; d <= '9'; ++d)
    for (int length : {2, 3, 6, 12, 24}) entries.push_back(std::string(length, d));
  for (const std::string& entry : GeneratedEntries(100, 42)) entries.push_back(entry);
  return entries;
}

// Checks the list in both directions: it must not be empty or repeat a clue, and each clue in it
// must work out to the entry, use a form of the level and keep to the operand rules.
TEST(ClueSuggestionsTest, EverySuggestionWorksOutToItsEntryWithinTheRules) {
  const std::vector<std::string> entries = TableOfEntries();
  // The table has 398 entries, counting repeated ones. The check guards against a change that
  // shortens it and leaves the loops with little to test.
  ASSERT_GE(entries.size(), 300u);
  for (int level = 1; level <= 3; ++level) {
    for (const std::string& entry : entries) {
      const std::vector<std::string> clues = SuggestClues(entry, level);
      EXPECT_FALSE(clues.empty()) << entry << " at level " << level;
      EXPECT_EQ(std::set<std::string>(clues.begin(), clues.end()).size(), clues.size()) << entry;
      for (const std::string& clue : clues) {
        SCOPED_TRACE(entry + " at level " + std::to_string(level) + ": " + clue);
        std::string why;
        const auto read = EvaluateClue(clue, why);
        // Stops the test here, because the lines below use the clue that was read.
        ASSERT_TRUE(read) << why;
        // Compared as decimal text, so that a failure shows both numbers in readable form.
        EXPECT_EQ(Decimal(read->value), entry);
        EXPECT_TRUE(FormsOfLevel(level).contains(read->form)) << read->form;
        EXPECT_LE(clue.size(), 96u);
        for (Big operand : read->numbers) {
          // Rules out 0 and 1, and the next line the entry itself, so clues such as 1 x 64 or 64 +
          // 0 cannot pass for 64.
          EXPECT_GE(operand, 2u) << Decimal(operand);
          EXPECT_NE(Decimal(operand), entry);
        }
      }
    }
  }
}

// The forms of one entry's list at level 3, as the evaluator names them.
std::set<std::string> FormsFor(const std::string& entry) {
  std::set<std::string> forms;
  for (const std::string& clue : SuggestClues(entry, 3)) {
    std::string why;
    // A clue that cannot be read is left out without a failure. The entries passed in below are
    // all in the table as well, so the test above reports such a clue.
    if (const auto read = EvaluateClue(clue, why)) forms.insert(read->form);
  }
  return forms;
}

// Both lists are partial: a form in neither of them is not checked. Squares and cubes have names
// of their own, so 49 and 27 must not appear as a power, while 64 may, being 2 to the power 6 as
// well as 8 squared and 4 cubed.
TEST(ClueSuggestionsTest, AFormIsOfferedOnlyWhereItFits) {
  struct Case {
    std::string entry;
    std::set<std::string> offered, withheld;
  };
  // clang-format off
  const std::vector<Case> cases{
      {"64", {"A squared", "A cubed", "A to the power B", "A x B", "double A"}, {}},
      {"49", {"A squared"}, {"A cubed", "A to the power B", "double A"}},
      {"27", {"A cubed"}, {"A squared", "A to the power B"}},
      {"32", {"A to the power B"}, {"A squared", "A cubed"}},
      // A prime gets sums and products with a remainder, never a product alone.
      {"97", {"A + B", "A - B", "A x B + C", "A x B - C"}, {"A x B", "(A + B) x C", "A squared"}},
      {"2147483647", {"A x B + C"}, {"A x B", "(A + B) x C", "double A"}},
      {"2305843009213693951", {"A x B + C", "the square root of A"}, {"A x B"}},
      // The square of an entry beyond 19 digits would not fit a clue a class can read.
      {"123456789012345678901234", {"A x B", "half of A"}, {"the square root of A"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    const std::set<std::string> forms = FormsFor(c.entry);
    for (const std::string& form : c.offered) EXPECT_TRUE(forms.contains(form)) << c.entry << ": " << form;
    for (const std::string& form : c.withheld) EXPECT_FALSE(forms.contains(form)) << c.entry << ": " << form;
  }
}

TEST(ClueSuggestionsTest, OperandsLookLikeATeachersChoice) {
  for (const std::string& entry : TableOfEntries()) {
    const Big n = FromDecimal(entry);
    for (const std::string& clue : SuggestClues(entry, 3)) {
      std::string why;
      const auto read = EvaluateClue(clue, why);
      ASSERT_TRUE(read) << clue;
      const std::vector<Big>& x = read->numbers;
      if (read->form == "A + B") {
        // Parts of similar size: neither below a quarter of the entry.
        EXPECT_GE(x[0] * 4, n) << clue;
        // Multiplied by 4 instead of dividing the entry, which would round down: for 11, a part of
        // 2 would pass against 11 / 4 = 2 but fails here, as 8 is less than 11.
        EXPECT_GE(x[1] * 4, n) << clue;
      }
      // In both forms the last operand is the multiplier, so x.back() is B in the first and C in
      // the second.
      if (read->form == "A x B" || read->form == "(A + B) x C") {
        // A times-table factor where the entry has one.
        bool hasTableFactor = false;
        // The quotient of at least 4 stops an entry from counting as its own factor: 11 divides by
        // 11, but leaves 1. An entry such as 289, which is 17 x 17, has no factor from 2 to 12 and
        // is not held to the limit.
        for (unsigned d = 2; d <= 12; ++d) hasTableFactor = hasTableFactor || (n % d == 0 && n / d >= 4);
        if (hasTableFactor) {
          EXPECT_LE(x.back(), 12u) << clue;
        }
      }
      if (read->form == "A \xF6 B" || read->form == "A x B + C" || read->form == "A x B - C") {
        // Here the second operand is the divisor or multiplier. For 97, 19 x 5 + 2 passes and 5 x
        // 19 + 2 does not, although both are right.
        EXPECT_LE(x[1], 12u) << clue;
      }
    }
  }
}

TEST(ClueSuggestionsTest, NoSuggestionForALeadingZeroOrAnythingButDigits) {
  // The last text has 25 digits, one more than the longest entry that gets suggestions. The others
  // fail on a leading zero, on being empty or on a character that is not a digit.
  for (const char* entry : {"0123", "00", "0", "", "12a", "1 2", "-12", "1234567890123456789012345"})
    for (int level = 1; level <= 3; ++level) EXPECT_TRUE(SuggestClues(entry, level).empty()) << entry;
}

// The lists are compared as vectors, so the order has to be the same too, not just the clues.
TEST(ClueSuggestionsTest, TheSameEntryAndLevelAlwaysGiveTheSameList) {
  for (const std::string& entry : GeneratedEntries(40, 7))
    for (int level = 1; level <= 3; ++level) EXPECT_EQ(SuggestClues(entry, level), SuggestClues(entry, level));
  EXPECT_EQ(SuggestClues("12345", 2), SuggestClues(std::string("12345"), 2));
}

TEST(ClueSuggestionsTest, APuzzleOfFortyEntriesGetsVariedFirstSuggestions) {
  // The number of the puzzle is the starting state of the generator, so each one stands for a
  // different but repeatable set of entries.
  for (std::uint64_t puzzle : {1u, 2u, 3u}) {
    std::vector<std::string> entries;
    // Entries of a class puzzle: 2 to 6 digits.
    for (const std::string& entry : GeneratedEntries(400, puzzle))
      if (entry.size() <= 6 && entries.size() < 40) entries.push_back(entry);
    // Lengths 2 to 6 are 5 of the 23 possible ones, so about 87 of the 400 generated entries
    // should qualify. The check makes sure that 40 were really found.
    ASSERT_EQ(entries.size(), 40u);
    // Level 1 is left out because it has two forms, and the test asks for at least three different
    // ones.
    for (int level : {2, 3}) {
      std::map<std::string, int> firstForms;
      for (const std::string& entry : entries) {
        std::string why;
        // An empty list makes at(0) throw, which fails the test instead of reading past the end.
        const auto read = EvaluateClue(SuggestClues(entry, level).at(0), why);
        ASSERT_TRUE(read) << why;
        ++firstForms[read->form];
      }
      EXPECT_GE(firstForms.size(), 3u) << "puzzle " << puzzle << " at level " << level;
    }
  }
}

// Just the exact texts 1, 2 and 3 set the level. A number out of range, a word, an empty value or
// a digit with a blank before it counts the same as no variable at all.
TEST(ClueSuggestionsTest, TheLevelComesFromTheEnvironmentAndIsTwoOtherwise) {
  // clang-format off
  const struct {
    // A null pointer stands for a variable that is not set, which is a different case from one set
    // to an empty text.
    const char* value;
    int level;
  } cases[] = {{nullptr, 2}, {"1", 1}, {"2", 2}, {"3", 3}, {"", 2}, {"4", 2}, {"0", 2}, {" 3", 2}, {"three", 2}};
  for (const auto& c : cases) {
    const ScopedEnv level("GRIDWISE_CLUE_LEVEL", c.value ? std::optional<std::string>(c.value) : std::nullopt);
    EXPECT_EQ(ClueLevelFromEnvironment(), c.level) << (c.value ? c.value : "unset");
  }
  // clang-format on
}

}  // namespace
}  // namespace gw::test
