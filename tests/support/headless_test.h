// The fixture for engines that must run without any screen: no terminal in use, so a key
// read or a screen shown throws, and at the end the console must be as the test found it.
#pragma once

#include <gtest/gtest.h>

namespace gw::test {

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace gw::test
