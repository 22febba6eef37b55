// A fresh, empty working directory for tests that touch files: created and entered on
// construction, left and removed with everything in it on destruction.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace gw::test {

class TempDirectory {
 public:
  TempDirectory();
  ~TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // The names in the directory, sorted.
  std::vector<std::string> Names() const;

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

// The names in a folder, sorted.
std::vector<std::string> SortedNames(const std::filesystem::path& folder);
std::set<std::string> NameSet(const std::filesystem::path& folder);

// Whole-file helpers, bytes as they stand.
std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace gw::test
