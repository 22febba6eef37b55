// A folder holding saved puzzles, and gridwise export run on them as a user runs it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/puzzle/puzzle.h"
#include "support/run_program.h"
#include "support/temp_directory.h"

namespace gw::test {

// gridwise export with these arguments, in a UTF-8 locale with English messages.
ProgramRun RunExport(std::vector<std::string> args, const std::string& stdoutFile = "",
                     const std::vector<std::string>& environment = {});

// A small puzzle: 123 across from (1, 1), 345 down from (3, 1), with their clues.
Puzzle SumsState();

class ExportFixture : public ::testing::Test {
 protected:
  // Saves the puzzle in the folder under name, as Save writes it; returns the file's bytes.
  std::string Save(const std::string& name, const Puzzle& puzzle);
  std::vector<std::string> Names() const { return folder.Names(); }
  std::string Read(const std::string& name) const { return ReadBytes(folder.Path() / name); }

  TempDirectory folder;
};

// The usage error's first line and the usage after it.
::testing::AssertionResult IsUsageError(const ProgramRun& run, const std::string& problem);

}  // namespace gw::test
