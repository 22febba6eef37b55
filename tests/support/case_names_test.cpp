/*
 * Checks SentenceName against whole expected names, for sentences with punctuation, digits and
 * bytes beyond ASCII.
 */
#include "support/case_names.h"

#include <gtest/gtest.h>

namespace gw::test {
namespace {

// An apostrophe is dropped without starting a word, so "page's" gives "Pages"; other dropped
// characters make the next letter a capital.
TEST(SentenceNameTest, KeepsTheWordsAndOnlyWhatATestNameMayHold) {
  struct Case {
    const char* sentence;
    const char* name;
  } cases[] = {
      {"letter", "Letter"},
      {"and up to Esc \\", "AndUpToEsc"},
      {"Alt+Q, Alt+P", "AltQAltP"},
      {"the house sign as the code page's 127, not Backspace", "TheHouseSignAsTheCodePages127NotBackspace"},
      {"accented é inside", "AccentedInside"},
      {"F1 to F10", "F1ToF10"},
  };
  for (const Case& c : cases) EXPECT_EQ(SentenceName(c.sentence), c.name) << c.sentence;
}

}  // namespace
}  // namespace gw::test
