// The manual page and --help tell the same program: every option, key, variable and file that
// the help text names is in the page, and the page has the sections a reader looks for.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "base/toolkit/version.h"
#include "commands/commands.h"
#include "engines/export/export_format.h"
#include "shell/command_table.h"
#include "shell/usage.h"
#include "support/screen_test.h"

namespace gw::test {
namespace {

// A line of alternating fonts (.BR, .IB, ...) as it reads: its words run together.
std::string AsItReads(const std::string& arguments) {
  std::string joined;
  bool quoted = false;
  for (const char c : arguments) {
    if (c == '"')
      quoted = !quoted;
    else if (c != ' ' || quoted)
      joined += c;
  }
  return joined;
}

// The page's text with roff's escaped minus signs as plain ones and font changes taken out.
std::string ManualPage() {
  std::ifstream in(GRIDWISE_MANUAL_PAGE);
  const std::regex alternating(R"(^\.(BR|RB|BI|IB|IR|RI) (.*)$)");
  std::string page, line;
  std::smatch match;
  while (std::getline(in, line)) {
    line = std::regex_replace(line, std::regex(R"(\\-)"), "-");
    page += (std::regex_match(line, match, alternating) ? AsItReads(match[2].str()) : line) + "\n";
  }
  return page;
}

std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
  std::set<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
    found.insert(it->str(1));
  return found;
}

TEST(ManualPageTest, NamesEverythingTheHelpTextNames) {
  const std::string page = ManualPage();
  ASSERT_FALSE(page.empty());
  const std::string help = HelpText();
  // clang-format off
  const std::regex named[] = {
      std::regex(R"((--[a-z][a-z-]*))"),                 // options
      std::regex(R"(\b(F[0-9]+)\b)"),                    // keys
      std::regex(R"(\n  ([A-Z][A-Z_]+)\b)"),             // the first variable or file of a line
      std::regex(R"(, ([A-Z][A-Z_]+)  )"),               // a second one beside it
      std::regex(R"(\n  ([A-Z][A-Z0-9]*\.GWF))"),        // files
  };
  // clang-format on
  for (const std::regex& pattern : named)
    for (const std::string& name : Matches(help, pattern))
      EXPECT_NE(page.find(name), std::string::npos) << name << " is in --help but not in the manual page";
}

// A section of the page, its lines joined by blanks as a reader reads them.
std::string Section(const std::string& name) {
  const std::string page = ManualPage();
  const std::size_t start = page.find("\n.SH " + name + "\n");
  if (start == std::string::npos) return "";
  std::string section = page.substr(start, page.find("\n.SH ", start + 1) - start);
  for (char& c : section)
    if (c == '\n') c = ' ';
  return section;
}

std::string KeysSection() { return Section("KEYS"); }

// The names of a section's entries (.TP, then the name in bold), in their order.
std::vector<std::string> EntryNames(const std::string& section) {
  std::vector<std::string> names;
  const std::regex entry(R"( \.TP \.B ([a-z]+) )");
  for (auto it = std::sregex_iterator(section.begin(), section.end(), entry); it != std::sregex_iterator(); ++it)
    names.push_back(it->str(1));
  return names;
}

TEST(ManualPageTest, CommandsHasAnEntryForEachCommandOfTheTableInItsOrder) {
  std::vector<std::string> names;
  for (const CommandLineCommand& command : CommandLineCommands()) names.push_back(command.name);
  EXPECT_EQ(EntryNames(Section("COMMANDS")), names);
  const std::string synopsis = Section("SYNOPSIS");
  std::size_t after = 0;
  for (const std::string& name : names) {
    after = synopsis.find(" .B gridwise " + name + " ", after);
    EXPECT_NE(after, std::string::npos) << name << " is not in SYNOPSIS after the command before it";
  }
}

TEST(ManualPageTest, ExportNamesEveryFormatOfTheTable) {
  const std::string commands = Section("COMMANDS");
  const std::string exportEntry = commands.substr(0, commands.find(" .TP .B clues "));
  std::string names;
  for (const ExportFormat& format : ExportFormats()) {
    EXPECT_NE(exportEntry.find(std::string(" .B .") + format.extension + " "), std::string::npos) << format.extension;
    names += std::string(names.empty() ? "" : "|") + format.name;
  }
  EXPECT_NE(Section("SYNOPSIS").find(" --format " + names + " "), std::string::npos) << names;
}

TEST(ManualPageTest, KeysNamesEveryHomeCommandByItsKeyAndLabel) {
  const std::string keys = KeysSection();
  ASSERT_FALSE(keys.empty());
  EXPECT_NE(keys.find(" 1 to " + std::to_string(ItemCount()) + ", Up, Down, Return "), std::string::npos) << keys;
  for (const HomeCommand& command : HomeCommands()) {
    if (command.keyName != nullptr) {
      EXPECT_NE(keys.find(std::string(" .B ") + command.keyName + " "), std::string::npos) << command.keyName;
    }
    EXPECT_NE(keys.find(LabelOf(command)), std::string::npos) << LabelOf(command) << " is not in KEYS";
  }
  EXPECT_NE(keys.find(std::string(" .B ") + QuitKeyName + " " + QuitLabel + ":"), std::string::npos);
}

TEST(ManualPageTest, HasTheSectionsOfAManualPage) {
  const std::string page = ManualPage();
  for (const char* section :
       {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "KEYS", "COMMANDS", "EXIT STATUS", "ENVIRONMENT", "FILES"})
    EXPECT_NE(page.find(std::string("\n.SH ") + section + "\n"), std::string::npos) << section;
}

TEST(ManualPageTest, HeadsItsPageWithTheProgramsVersion) {
  const std::string page = ManualPage();
  EXPECT_EQ(page.substr(0, page.find('\n')),
            R"(.TH GRIDWISE 1 "December 2026" "Gridwise )" GRIDWISE_VERSION R"(" "User Commands")");
  EXPECT_EQ(page.find("@"), std::string::npos) << "a name left unconfigured";
}

}  // namespace
}  // namespace gw::test
