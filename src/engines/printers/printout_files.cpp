/*
 * Chooses names for printed PDF files and writes them, reporting each outcome as one line for the
 * user. FilesOfPuzzle settles the folder and base name first; KeepPdf later turns them into a
 * path, asks the watch about a file already there, writes the bytes, and builds its line from the
 * shortened path and the page count. Nothing is held between calls: the folder and base travel in
 * PrintoutFiles.
 */
#include "engines/printers/printout_files.h"

#include <cerrno>
#include <filesystem>

#include "base/toolkit/cp437.h"
#include "base/toolkit/utilities.h"
#include "engines/files/file_host.h"
#include "engines/files/file_names.h"

namespace gw {
namespace {

constexpr std::size_t LongestTitleBase = 40;
constexpr int MostNumbers = 999;

// The cast matters where char is signed: accented bytes would be negative there and fail the 0x80
// comparison.
bool KeptInName(char ch, bool accents) {
  const auto byte = static_cast<unsigned char>(ch);
  return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
         (accents && byte >= 0x80);
}

// The title's letters and digits (with the code page's others, where accents), every other run
// of characters one '-'.
std::string TitleBase(const std::string& title, bool accents) {
  // "Week 12: Birds!" gives "Week-12-Birds": the blank after the colon adds no second '-', and the
  // one for '!' is trimmed at the end.
  std::string base;
  for (const char ch : title) {
    if (KeptInName(ch, accents)) {
      base += ch;
    } else if (!base.empty() && base.back() != '-') {
      base += '-';
    }
  }
  while (!base.empty() && base.back() == '-') base.pop_back();
  return base.substr(0, LongestTitleBase);
}

std::string BaseOf(const Puzzle& puzzle) {
  const std::string saved = MakeFileName("", puzzle.FileName.str());
  // A locale without the title's accents takes the title without them.
  for (const std::string& base : {saved, TitleBase(puzzle.Title.str(), true), TitleBase(puzzle.Title.str(), false)}) {
    // A title of punctuation alone comes out empty, so the next candidate is tried.
    if (base.empty()) continue;
    if (const std::optional<std::string> name = LocaleFileName(base)) return *name;
  }
  return "puzzle";
}

}  // namespace

PrintoutFiles FilesOfPuzzle(const Puzzle& puzzle) {
  std::error_code error;
  std::string folder = std::filesystem::current_path(error).string();
  // With an error code, current_path does not throw but returns an empty path.
  if (error) folder = ".";
  return {folder, BaseOf(puzzle)};
}

std::string PrintoutPath(const PrintoutFiles& files, const std::string& part, int number) {
  const std::string name = files.base + part + (number > 1 ? "-" + std::to_string(number) : "") + ".pdf";
  return (std::filesystem::path(files.folder) / name).string();
}

std::string ShownPath(const std::string& path, std::size_t room) {
  // Converted before measuring, since a UTF-8 accent takes several bytes but one column.
  const std::string shown = Utf8ToCp437(path);
  if (shown.size() <= room) return shown;
  const std::size_t name = shown.rfind('/');
  // The search starts at 1 to pass the root's slash. With room 20, /home/user/puzzles/WEEK.pdf
  // becomes /home/.../WEEK.pdf, 18 characters.
  const std::size_t first = shown.find('/', 1);
  if (name != std::string::npos && first != std::string::npos && first < name) {
    const std::string shorter = shown.substr(0, first) + "/..." + shown.substr(name);
    if (shorter.size() <= room) return shorter;
  }
  return "..." + shown.substr(shown.size() - (room - 3));
}

std::string PagesText(int pages) { return std::to_string(pages) + (pages == 1 ? " page" : " pages"); }

const char* PdfWriteFailure(SystemFault fault) {
  switch (fault) {
    case SystemFault::Denied: return "The PDF file may not be written!";
    case SystemFault::IsFolder: return "A folder has the name of the PDF file: it could not be written!";
    case SystemFault::NoSpace: return "The disk is full: the PDF file could not be written!";
    default: return "The PDF file could not be written!";
  }
}

Outcome<std::string> KeepPdf(const PrintoutFiles& files, const std::string& part, const PdfResult& pdf, JobWatch& watch,
                             const std::string& lead) {
  std::string path = PrintoutPath(files, part);
  if (FileExists(path) && !watch.MayReplace(std::filesystem::path(path).filename().string())) {
    // Number 1 would give the refused name again, so counting starts at 2.
    for (int number = 2; number <= MostNumbers && FileExists(path); ++number) path = PrintoutPath(files, part, number);
  }
  if (!ReplaceFile(path, pdf.bytes)) return Failure{PdfWriteFailure(FaultOf(errno))};
  const std::string tail = ", " + PagesText(pdf.pages);
  // "Written: " and ", 2 pages" take 9 characters each, leaving the path 54 of 72.
  return lead + ShownPath(path, ReportRoom - lead.size() - tail.size()) + tail;
}

}  // namespace gw
