// The folders of src/ stand on floors: each may include its own headers and those of the
// folders below it, never one above, so that the puzzle and the engines build without
// the screens on top of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "support/temp_directory.h"

namespace gw {
namespace {

namespace fs = std::filesystem;

// From the bottom; folders on one floor do not stand on each other.
const std::map<std::string, int> Floors = {
    {"toolkit", 0},     {"puzzle", 0}, {"construction", 1}, {"suggestions", 2},
    {"editing", 3},     {"files", 4},  {"printing", 5},     {"export", 6},
    {"lists", 7},       {"commands", 8}, {"shell", 9},
};
constexpr int MainFloor = 10;  // src/main.cpp, above everything

// The folder a source file under root lies in, or "" for a file of root itself.
std::string FolderOf(const fs::path& root, const fs::path& file) {
  const fs::path relative = fs::relative(file, root);
  return std::next(relative.begin()) == relative.end() ? "" : relative.begin()->string();
}

// One line for each include of a folder above the includer's and for each folder on no floor.
std::vector<std::string> FloorFaults(const fs::path& root) {
  static const std::regex include(R"(^\s*#\s*include\s*"([^"/]+)/[^"]*")");
  std::vector<std::string> faults;
  for (const auto& item : fs::recursive_directory_iterator(root)) {
    const std::string extension = item.path().extension().string();
    if (!item.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    const std::string folder = FolderOf(root, item.path());
    const auto own = Floors.find(folder);
    if (!folder.empty() && own == Floors.end()) {
      faults.push_back(folder + " is on no floor");
      continue;
    }
    const int floor = folder.empty() ? MainFloor : own->second;
    std::ifstream in(item.path());
    std::smatch match;
    for (std::string line; std::getline(in, line);) {
      if (!std::regex_search(line, match, include) || match[1] == folder) continue;
      const auto other = Floors.find(match[1]);
      if (other == Floors.end() || other->second >= floor)
        faults.push_back(fs::relative(item.path(), root).string() + " includes " + match[1].str() + "/");
    }
  }
  std::sort(faults.begin(), faults.end());
  return faults;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

TEST(FolderFloorsTest, NoFolderOfTheProgramIncludesOneAbove) {
  const fs::path src = fs::path(__FILE__).parent_path().parent_path().parent_path() / "src";
  ASSERT_TRUE(fs::exists(src / "puzzle" / "puzzle_state.h")) << src;
  EXPECT_EQ(Joined(FloorFaults(src)), "");
}

TEST(FolderFloorsTest, FindsIncludesUpwardsAndAcrossAFloorAndFoldersOnNoFloor) {
  test::TempDirectory dir;
  const fs::path root = dir.Path() / "src";
  auto write = [&](const std::string& name, const std::string& text) {
    fs::create_directories((root / name).parent_path());
    test::WriteBytes(root / name, text);
  };
  write("main.cpp", "#include \"shell/host.h\"\n");
  write("shell/host.cpp", "#include \"shell/host.h\"\n#include \"printing/page.h\"\n#include <vector>\n");
  write("printing/page.cpp", "#include \"puzzle/state.h\"\n  #  include \"shell/host.h\"\n");
  write("puzzle/state.cpp", "#include \"toolkit/boxes.h\"\n#include \"puzzle/state.h\"\n");
  write("toolkit/boxes.cpp", "// #include \"editing/x.h\" in a comment is no include\n");
  write("gadgets/thing.cpp", "#include \"toolkit/boxes.h\"\n");
  write("editing/notes.txt", "#include \"shell/host.h\"\n");
  EXPECT_EQ(Joined(FloorFaults(root)),
            "gadgets is on no floor\n"
            "printing/page.cpp includes shell/\n"
            "puzzle/state.cpp includes toolkit/\n");
}

}  // namespace
}  // namespace gw
