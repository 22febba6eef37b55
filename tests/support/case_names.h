// Names for the cases of parameterised suites. A case left to its index reads as nothing in a
// list of failures, and ctest names a case after its printed value, which may be raw bytes.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace gw::test {

// A case named by its `name` field, written as a test name already.
inline constexpr auto ByName = [](const auto& info) { return std::string(info.param.name); };

// A sentence as a test name: its words capitalised and joined; only letters and digits kept.
inline std::string SentenceName(const std::string& sentence) {
  std::string name;
  bool wordStart = true;
  for (const char ch : sentence) {
    const auto byte = static_cast<unsigned char>(ch);
    const bool kept = byte < 0x80 && std::isalnum(byte);
    if (kept) name += wordStart ? static_cast<char>(std::toupper(byte)) : ch;
    wordStart = !kept && byte != '\'';
  }
  return name;
}

}  // namespace gw::test
