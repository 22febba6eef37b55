// What the whole-screen golden tests share: the legends that new and rewritten golden files take
// their letters from, and the step of running a screen up to its wait for a key and comparing it.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "screens/console/boxes.h"
#include "screens/session/menu_item.h"
#include "shell/program.h"
#include "support/golden_screen.h"
#include "support/screen_test.h"

namespace gw::test {

// The letters of the colour screens; a blank takes the first letter of its background.
// clang-format off
inline const Legend ColourLegend = {
    {'.', LightGrey, Blue},  {'g', LightGreen, Blue},   {'Y', Yellow, Blue},       {'m', LightMagenta, Blue},
    {'C', LightCyan, Blue},  {'h', White, Cyan},        {'k', White, Magenta},     {'l', Yellow, Magenta},
    {'y', Yellow, Green},    {'w', White, Green},       {'f', Black, Green},       {'r', White, Red},
    {'P', Yellow, Magenta},  {'c', LightCyan, Magenta}, {'b', LightGrey, Black},   {'G', LightGreen, Black},
    {'M', LightMagenta, Black}, {'o', Yellow, Black},   {'s', Black, LightGrey}};
// The letters of the monochrome screens.
inline const Legend MonoLegend = {
    {'.', White, Black},      {'g', LightGreen, Black}, {'Y', Yellow, Black},    {'m', LightMagenta, Black},
    {'C', LightCyan, Black},  {'h', White, Cyan},       {'k', White, Magenta},   {'l', Yellow, Magenta},
    {'y', Yellow, Green},     {'r', White, Red},        {'P', Yellow, Magenta},  {'c', LightCyan, Magenta}};
// The terminal's own colours, as the program leaves them.
inline const Legend PlainLegend = {{'.', LightGrey, Black}};

// A screen fixture whose screens are compared with goldens.
template <typename Fixture = ScreenTest>
class GoldenTest : public Fixture {
 protected:
  // Queues the keys, runs until the screen waits for a key beyond them, and compares it then;
  // run is what the fixture's RunOutOfKeys takes.
  template <typename Run>
  ::testing::AssertionResult WaitsOn(const Run& run, const KeyScript& keys, const GoldenFile& golden) {
    this->Keys(keys);
    if (!this->RunOutOfKeys(run)) return ::testing::AssertionFailure() << "it ended before the keys did";
    return ScreenIs(golden);
  }
  // The same for a pass of the program's command loop, the menu's keys among them.
  ::testing::AssertionResult LoopWaitsOn(const KeyScript& keys, const GoldenFile& golden) {
    return WaitsOn(std::function<void()>([this] { CommandLoopStep(this->session); }), keys, golden);
  }
  // The same with the item chosen from the menu first.
  ::testing::AssertionResult ItemWaitsOn(MenuItem item, const KeyScript& keys, const GoldenFile& golden) {
    this->session.menu.choice = this->session.menu.last = item;
    return LoopWaitsOn(Return + keys, golden);
  }
};
// clang-format on

}  // namespace gw::test
