// The folders of src/ stand on floors: each may include its own headers and those of the
// folders below it, never one above, so that the puzzle and the engines build without
// the screens on top of them. The engines, and the commands on them, show nothing: none
// includes the console, its terminals or curses. tests/layout/src_layout.h holds the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "layout/src_layout.h"
#include "support/temp_directory.h"

namespace gw {
namespace {

namespace fs = std::filesystem;
using test::SourceLayout;

// The floored folder that a path of src/ lies in: the longest folder of the map that holds it.
std::optional<std::string> FolderOf(const SourceLayout& layout, const std::string& path) {
  for (fs::path folder = fs::path(path).parent_path(); !folder.empty(); folder = folder.parent_path())
    if (layout.floors.contains(folder.string())) return folder.string();
  return std::nullopt;
}

struct SourceFile {
  std::string path;                   // relative to src/
  std::vector<std::string> includes;  // as written, quoted ones with a '"' before them
};

// Every .h and .cpp file under root with its includes, sorted by path.
std::vector<SourceFile> SourceFiles(const fs::path& root) {
  static const std::regex include(R"(^\s*#\s*include\s*([<"][^">]*)[">])");
  std::vector<SourceFile> files;
  for (const auto& item : fs::recursive_directory_iterator(root)) {
    const std::string extension = item.path().extension().string();
    if (!item.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    SourceFile file{fs::relative(item.path(), root).string(), {}};
    std::ifstream in(item.path());
    std::smatch match;
    for (std::string line; std::getline(in, line);)
      if (std::regex_search(line, match, include)) file.includes.push_back(match[1].str());
    files.push_back(file);
  }
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
  return files;
}

// One line for each include of a folder above the includer's and for each folder on no floor.
std::vector<std::string> FloorFaults(const fs::path& root, const SourceLayout& layout) {
  std::vector<std::string> faults;
  for (const SourceFile& file : SourceFiles(root)) {
    const std::optional<std::string> folder = FolderOf(layout, file.path);
    const bool inRoot = fs::path(file.path).parent_path().empty();
    if (!folder && !inRoot) {
      faults.push_back(fs::path(file.path).parent_path().string() + " is on no floor");
      continue;
    }
    const int floor = inRoot ? layout.mainFloor : layout.floors.at(*folder);
    for (const std::string& include : file.includes) {
      if (include.front() != '"' || include.find('/') == std::string::npos) continue;
      const std::string header = include.substr(1);
      const std::optional<std::string> other = FolderOf(layout, header);
      if (other && other == folder) continue;
      if (!other || layout.floors.at(*other) >= floor)
        faults.push_back(file.path + " includes " + other.value_or(fs::path(header).parent_path().string()) + "/");
    }
  }
  return faults;
}

// Whether part (a folder with its slash, or a file without its extension) holds path.
bool Holds(const std::string& part, const std::string& path) {
  if (part.ends_with('/')) return path.starts_with(part);
  return (fs::path(path).parent_path() / fs::path(path).stem()).string() == part;
}

bool Quiet(const SourceLayout& layout, const std::string& path) {
  auto holds = [&](const std::string& part) { return Holds(part, path); };
  return std::ranges::any_of(layout.quiet, holds) && std::ranges::none_of(layout.screens, holds);
}

// A header that shows: the console and its terminals by any path, curses, or a header of src/
// outside the quiet parts.
bool Shows(const SourceLayout& layout, const std::string& include) {
  // clang-format off
  static const std::set<std::string> screenHeaders = {
      "console.h", "boxes.h", "keys.h", "terminal.h", "curses_terminal.h", "key_decoder.h", "terminal_mapping.h",
      "scripted_terminal.h"};
  static const std::regex curses(R"(n?cursesw?(/.*|\.h)|term\.h)");
  const std::string header = include.substr(1);
  if (screenHeaders.contains(fs::path(header).filename().string()) || std::regex_match(header, curses)) return true;
  return include.front() == '"' && header.find('/') != std::string::npos && !Quiet(layout, header);
}

// One line for each include of a showing header by a quiet file.
std::vector<std::string> EngineFaults(const fs::path& root, const SourceLayout& layout) {
  std::vector<std::string> faults;
  for (const SourceFile& file : SourceFiles(root)) {
    if (!Quiet(layout, file.path)) continue;
    for (const std::string& include : file.includes)
      if (Shows(layout, include)) faults.push_back(file.path + " shows: includes " + include.substr(1));
  }
  // clang-format on
  return faults;
}

// One line for each part of the quiet and screen lists that names no file, so that the lists
// cannot outlive the files they sort.
std::vector<std::string> StaleParts(const fs::path& root, const SourceLayout& layout) {
  const std::vector<SourceFile> files = SourceFiles(root);
  std::vector<std::string> faults;
  for (const auto* parts : {&layout.quiet, &layout.screens})
    for (const std::string& part : *parts)
      if (std::ranges::none_of(files, [&](const SourceFile& file) { return Holds(part, file.path); }))
        faults.push_back(part + " names no file");
  return faults;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

fs::path ProgramSources() { return fs::path(__FILE__).parent_path().parent_path().parent_path() / "src"; }

// The checks on the program's own src/, or on a made-up one planted in a fresh directory.
class FolderFloorsTest : public ::testing::Test {
 protected:
  void Plant(const std::string& name, const std::string& text) {
    if (!dir_) dir_.emplace();
    fs::create_directories((Root() / name).parent_path());
    test::WriteBytes(Root() / name, text);
  }
  fs::path Root() const { return dir_->Path() / "src"; }

 private:
  std::optional<test::TempDirectory> dir_;
};

TEST_F(FolderFloorsTest, NoFolderOfTheProgramIncludesOneAbove) {
  ASSERT_TRUE(fs::exists(ProgramSources() / "main.cpp")) << ProgramSources();
  EXPECT_EQ(Joined(FloorFaults(ProgramSources(), test::ProgramLayout())), "");
}

TEST_F(FolderFloorsTest, NoEngineOfTheProgramShowsAnything) {
  EXPECT_EQ(Joined(StaleParts(ProgramSources(), test::ProgramLayout())), "");
  EXPECT_EQ(Joined(EngineFaults(ProgramSources(), test::ProgramLayout())), "");
}

TEST_F(FolderFloorsTest, FindsIncludesUpwardsAndAcrossAFloorAndFoldersOnNoFloor) {
  const SourceLayout layout{.floors = {{"toolkit", 0}, {"puzzle", 0}, {"editing", 1}, {"printing", 2}, {"shell", 3}},
                            .mainFloor = 4,
                            .quiet = {},
                            .screens = {}};
  Plant("main.cpp", "#include \"shell/host.h\"\n");
  Plant("shell/host.cpp", "#include \"shell/host.h\"\n#include \"printing/page.h\"\n#include <vector>\n");
  Plant("printing/page.cpp", "#include \"puzzle/state.h\"\n  #  include \"shell/host.h\"\n");
  Plant("puzzle/state.cpp", "#include \"toolkit/boxes.h\"\n#include \"puzzle/state.h\"\n");
  Plant("toolkit/boxes.cpp", "// #include \"editing/x.h\" in a comment is no include\n");
  Plant("gadgets/thing.cpp", "#include \"toolkit/boxes.h\"\n");
  Plant("editing/notes.txt", "#include \"shell/host.h\"\n");
  EXPECT_EQ(Joined(FloorFaults(Root(), layout)),
            "gadgets is on no floor\n"
            "printing/page.cpp includes shell/\n"
            "puzzle/state.cpp includes toolkit/\n");
}

TEST_F(FolderFloorsTest, TakesTheDeepestFolderOnAFloorForFilesAndIncludes) {
  const SourceLayout layout{.floors = {{"base/toolkit", 0}, {"engines/printing", 1}, {"engines/export", 2}},
                            .mainFloor = 3,
                            .quiet = {},
                            .screens = {}};
  Plant("engines/export/web/page.cpp", "#include \"engines/export/ipuz.h\"\n#include \"engines/printing/model.h\"\n");
  Plant("engines/printing/model.cpp", "#include \"base/toolkit/text.h\"\n#include \"engines/export/ipuz.h\"\n");
  Plant("base/toolkit/text.cpp", "#include \"base/gadgets/gear.h\"\n");
  Plant("engines/gadgets/thing.cpp", "\n");
  EXPECT_EQ(Joined(FloorFaults(Root(), layout)),
            "base/toolkit/text.cpp includes base/gadgets/\n"
            "engines/gadgets is on no floor\n"
            "engines/printing/model.cpp includes engines/export/\n");
}

TEST_F(FolderFloorsTest, FindsEnginesThatIncludeTheConsoleTheirScreensOrCurses) {
  const SourceLayout layout{.floors = {{"toolkit", 0}, {"engines/files", 1}, {"screens/editing", 2}},
                            .mainFloor = 3,
                            .quiet = {"toolkit/", "engines/"},
                            .screens = {"toolkit/console", "engines/files/dialog"}};
  Plant("toolkit/console.cpp", "#include \"toolkit/console.h\"\n#include <curses.h>\n");
  Plant("toolkit/text.cpp", "#include \"toolkit/text.h\"\n#include \"toolkit/console.h\"\n");
  Plant("engines/files/store.cpp", "#include <termios.h>\n#include <ncursesw/curses.h>\n#include \"toolkit/text.h\"\n");
  Plant("engines/files/page.cpp", "// #include \"toolkit/console.h\" is no include\n#include \"boxes.h\"\n");
  Plant("engines/files/dialog.cpp", "#include \"toolkit/console.h\"\n#include \"engines/files/dialog.h\"\n");
  Plant("engines/files/port.cpp", "#include \"engines/files/dialog.h\"\n#include <term.h>\n");
  Plant("screens/editing/form.cpp", "#include \"toolkit/console.h\"\n#include \"engines/files/dialog.h\"\n");
  Plant("engines/files/notes.txt", "#include \"toolkit/console.h\"\n");
  EXPECT_EQ(Joined(EngineFaults(Root(), layout)),
            "engines/files/page.cpp shows: includes boxes.h\n"
            "engines/files/port.cpp shows: includes engines/files/dialog.h\n"
            "engines/files/port.cpp shows: includes term.h\n"
            "engines/files/store.cpp shows: includes ncursesw/curses.h\n"
            "toolkit/text.cpp shows: includes toolkit/console.h\n");
}

TEST_F(FolderFloorsTest, FindsPartsOfTheListsThatNameNoFile) {
  const SourceLayout layout{
      .floors = {}, .mainFloor = 0, .quiet = {"engines/", "lists/"}, .screens = {"engines/dialog", "engines/gone"}};
  Plant("engines/dialog.cpp", "\n");
  Plant("engines/dialogs/list.cpp", "\n");
  EXPECT_EQ(Joined(StaleParts(Root(), layout)),
            "lists/ names no file\n"
            "engines/gone names no file\n");
}

}  // namespace
}  // namespace gw
