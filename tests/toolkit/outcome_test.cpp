// A value or the line that says why there is none.
#include "base/toolkit/outcome.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

Outcome<int> Halved(int n) {
  if (n % 2 != 0) return Failure{std::to_string(n) + " is odd"};
  return n / 2;
}

TEST(OutcomeTest, AValueOrAMessageAndNeverBoth) {
  const Outcome<int> half = Halved(8), odd = Halved(7);
  ASSERT_TRUE(half.ok());
  EXPECT_EQ(half.value(), 4);
  EXPECT_EQ(half.message(), "");
  ASSERT_FALSE(odd.ok());
  EXPECT_EQ(odd.message(), "7 is odd");
  EXPECT_THROW((void)odd.value(), std::bad_variant_access);
}

TEST(OutcomeTest, AStatusIsASuccessUntilGivenAFailure) {
  EXPECT_TRUE(Status{}.ok());
  const Status failed = Failure{"cannot write x: No space left on device"};
  EXPECT_FALSE(failed.ok());
  EXPECT_EQ(failed.message(), "cannot write x: No space left on device");
  // A failure with no words is still a failure.
  EXPECT_FALSE(Status(Failure{}).ok());
}

}  // namespace
}  // namespace gw
