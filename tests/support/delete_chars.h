// A text with count characters from index (from 1) taken out, left alone outside its range:
// the text operation of the utilities that only the tests still use.
#pragma once

#include <algorithm>
#include <string>

namespace gw::test {

inline std::string DeleteChars(const std::string& s, int index, int count) {
  const int length = static_cast<int>(s.size());
  if (count <= 0 || index <= 0 || index > 255 || index > length) return s;
  std::string result = s;
  result.erase(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(std::min(count, length - index + 1)));
  return result;
}

}  // namespace gw::test
