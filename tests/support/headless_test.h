// The fixture for engines that must run without any screen: no terminal in use, so a key
// read or a screen shown throws, and at the end the console and the one Puzzle must be
// as the test found them.
#pragma once

#include <gtest/gtest.h>

#include "base/puzzle/puzzle_state.h"

namespace gw::test {

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace gw::test
