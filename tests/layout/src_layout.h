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
  static const SourceLayout layout{
      .floors = {{"toolkit", 0}, {"puzzle", 0}, {"construction", 1}, {"suggestions", 2}, {"editing", 3},
                 {"files", 4}, {"printing", 5}, {"export", 6}, {"lists", 7}, {"commands", 8}, {"shell", 9}},
      .mainFloor = 10,
      .quiet = {"toolkit/", "puzzle/", "construction/", "suggestions/", "files/", "printing/", "export/", "lists/",
                "commands/"},
      .screens = {"toolkit/console", "toolkit/boxes", "toolkit/keys", "toolkit/terminal", "toolkit/curses_terminal",
                  "toolkit/key_decoder", "toolkit/terminal_mapping", "construction/construction",
                  "construction/display", "construction/command_guard", "files/load_save", "files/system_shell",
                  "printing/print_puzzle", "printing/typeset_printout", "printing/print_job_screen"},
  };
  return layout;
}

}  // namespace gw::test
