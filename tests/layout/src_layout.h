// How src/ is laid out, as tests/layout/folder_floors_test.cpp holds the code to it: the floor of
// each folder, and the parts that show nothing (the engines, and the command-line commands on
// top of them), which never include the console, its terminals or curses.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace gw::test {

struct SourceLayout {
  // A folder of src/ (its subfolders with it) and its floor, from the bottom. A folder includes
  // its own headers and those of folders below it; folders on one floor do not stand on each other.
  std::map<std::string, int> floors;
  int mainFloor = 0;  // the files of src/ itself
  // The parts that show nothing: a folder with its slash, or a file without its extension ...
  std::vector<std::string> quiet;
  // ... except for these files and folders among them, which draw or read keys.
  std::vector<std::string> screens;
};

inline const SourceLayout& ProgramLayout() {
  // clang-format off
  static const SourceLayout layout{
      .floors = {{"base/toolkit", 0}, {"base/puzzle", 0},
                 {"engines/construction", 1}, {"engines/interpreter", 1}, {"engines/suggestions", 2}, {"engines/files", 3},
                 {"engines/pages", 4}, {"engines/printers", 5}, {"engines/export", 5}, {"engines/lists", 6}, {"engines/logic", 6},
                 {"screens/console", 7}, {"screens/session", 8}, {"screens/construction", 9}, {"screens/editing", 10},
                 {"screens/files", 11}, {"screens/printing", 12},
                 {"commands", 13}, {"shell", 14}},
      .mainFloor = 15,
      .quiet = {"base/", "engines/", "commands/"},
      .screens = {},
  };
  // clang-format on
  return layout;
}

}  // namespace gw::test
