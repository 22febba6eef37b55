/*
 * Builds a new puzzle file from a list of answers and reports the result. NewCommand runs the
 * steps in order: arguments, file name, list, layout, clues, writing, printing. The first step
 * that fails ends the run, so nothing is written unless all before it succeeded. Warnings from the
 * list, the title and the clues gather in one vector and are shown only after the file is written.
 */
#include "commands/new_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "base/toolkit/cp437.h"
#include "base/toolkit/utilities.h"
#include "commands/command_line.h"
#include "commands/first_suggestions.h"
#include "commands/logic_clues.h"
#include "engines/files/file_host.h"
#include "engines/files/puzzle_store.h"
#include "engines/lists/answer_list.h"
#include "engines/lists/csv_records.h"
#include "engines/suggestions/clue_suggestions.h"

namespace gw {
namespace {

// Far more than 40 answers with their clues and further fields; a stream without end (a device,
// a pipe left open) stops here instead of filling the memory.
constexpr std::size_t MaxListBytes = 1 << 20;

// The whole of a file, or of standard input for "-"; or why it cannot be read.
Outcome<std::string> ReadAll(const std::string& list) {
  // A list is a file or standard input: a pipe or device under its name is never waited for.
  const int fd = list == "-" ? -1 : OpenRegularFile(list);
  // A negative fd becomes a null stream here, so a failed open and a failed fdopen share the
  // branch below.
  std::FILE* in = list == "-" ? stdin : fd < 0 ? nullptr : ::fdopen(fd, "rb");
  if (in == nullptr) {
    // The error text is taken before close, which may itself change errno.
    Failure failure{SystemErrorText(errno)};
    if (fd >= 0) ::close(fd);
    return failure;
  }
  std::string bytes;
  char buffer[4096];
  std::size_t n;
  // Cleared so that a read error reported below does not carry an older code. The loop goes on at
  // exactly MaxListBytes, 1048576 bytes, to learn whether more follows: a list of that size is
  // accepted, one byte more is refused, and the memory used stays within one buffer of the limit.
  errno = 0;
  while (bytes.size() <= MaxListBytes && (n = std::fread(buffer, 1, sizeof buffer, in)) > 0) bytes.append(buffer, n);
  Outcome<std::string> read = std::move(bytes);
  // Asked first, because fread returns 0 both at the end and on an error, and a list read in part
  // must not pass for a whole one. The size test may then call value(), as read still holds the
  // bytes in that branch.
  if (std::ferror(in) != 0) {
    read = Failure{SystemErrorText(errno)};
  } else if (read.value().size() > MaxListBytes) {
    read = Failure{"more than 1 MB, too long for a list of 40 answers"};
  }
  // Closes the descriptor along with the stream; standard input was not opened here and stays
  // open.
  if (in != stdin) std::fclose(in);
  return read;
}

std::string ListName(const NewRequest& request) { return request.list == "-" ? "standard input" : request.list; }

// "TEXT changed: superscript 3 written as ^3" where the nearest text changed any of the
// first kept characters; where names the text.
void WarnOfChanges(const std::string& where, const std::vector<TextChange>& changes, std::size_t kept,
                   std::vector<std::string>& warnings) {
  const std::string note = ChangeNote(changes, kept);
  if (!note.empty()) warnings.push_back(where + " changed: " + Cp437ToUtf8(note));
}

// The title as the puzzle holds it, with a warning for what it loses.
std::string PuzzleTitle(const std::string& typed, std::vector<std::string>& warnings) {
  NearestText nearest = OneLineNearestText(typed);
  // A reference into nearest, so the cut below shortens the converted text itself.
  std::string& title = nearest.text;
  if (nearest.dropped > 0) warnings.push_back("characters of the title left out: code page 437 has no form for them");
  // Looks only at the first MaxTitle characters, so a change in the part about to be cut off gives
  // no warning.
  WarnOfChanges("title", nearest.changes, MaxTitle, warnings);
  // Measured after the conversion, since a replacement can be longer than what was typed: one
  // superscript 3 becomes the two characters ^3.
  if (title.size() > MaxTitle) {
    warnings.push_back("title cut to " + std::to_string(MaxTitle) + " characters");
    title.resize(MaxTitle);
  }
  return title;
}

// The puzzle as Create leaves it after the title, the size and the list, before construction.
Puzzle CreatedPuzzle(const NewRequest& request, const std::string& title, const AnswerList& list) {
  Puzzle puzzle;
  ClearFit(puzzle);
  puzzle.GridWidth = request.layout.width;
  puzzle.GridHeight = request.layout.height;
  puzzle.Title = title;
  puzzle.EntryCount = static_cast<int>(list.answers.size());
  // Entries count from 1 and the answers from 0, so answers[0] goes to Entries[1]. The list must
  // hold no more answers than Entries has places.
  for (int i = 1; i <= puzzle.EntryCount; ++i) {
    puzzle.Entries[i].Text = list.answers[i - 1].answer;
    puzzle.Entries[i].Clue = list.answers[i - 1].clue;
  }
  return puzzle;
}

// An answer left without a suggestion becomes a warning and does not stop the command.
void SuggestMissingClues(Puzzle& puzzle, int level, std::vector<std::string>& warnings) {
  const SuggestionFill fill = FillFirstSuggestions(puzzle, level, SuggestionScope::AnyWithoutClue);
  for (int i : fill.without) warnings.push_back(NoSuggestionWarning(puzzle.Entries[i].Text.str()));
}

// The proof's line, or nothing when no clues could be chosen (a warning then says why).
std::string AddLogicClues(Puzzle& puzzle, const NewRequest& request, std::vector<std::string>& warnings) {
  // A suggestLevel of 0 means that --suggest-clues was not given; the level then comes from the
  // environment.
  const int level = request.suggestLevel != 0 ? request.suggestLevel : ClueLevelFromEnvironment();
  // request.logic must hold a level here; NewCommand calls this only when it does. The false keeps
  // the clues that came with the list.
  const LogicClueFill fill = FillLogicClues(puzzle, *request.logic, false, level);
  warnings.insert(warnings.end(), fill.warnings.begin(), fill.warnings.end());
  if (!fill.done.ok()) warnings.push_back(fill.done.message());
  return fill.summary;  // empty where no clues could be chosen
}

// Words the refusal once SaveNamesFor has given no name. Length is counted in code page 437
// characters, so an accented letter that takes two bytes in UTF-8 counts once.
std::string NameRefusal(const std::string& typed) {
  if (Utf8ToCp437(typed).size() > MaxBaseName)
    return "NAME is longer than " + std::to_string(MaxBaseName) + " characters; its file would lose its " +
           PuzzleExtension + ": " + typed;
  return "no puzzle file can be named " + typed + " here";
}

}  // namespace

const char* const NewUsage =
    "usage: gridwise new NAME --title TITLE [--size WxH|auto] [--fit all|quick] [--effort N] [--suggest-clues LEVEL] "
    "[--logic LEVEL] [--force] LIST\n";

std::string NewHelp() {
  return std::string(NewUsage) + "Builds NAME" + PuzzleExtension +
         " from LIST, a CSV list of answers and clues (- reads standard input).\n"
         "  --title TITLE          the puzzle's title\n"
         "  --size WxH             the grid: " +
         GridSizeRange() + " (" + LargestGridSize() +
         " unless given)\n"
         "  --size auto            a " +
         LargestGridSize() +
         " search, then the grid cut to the squares used\n"
         "  --fit all              the search for a layout of every number, as F9 (the default)\n"
         "  --fit quick            Create's construction, as F8\n" +
         EffortHelp(25) +
         "  --suggest-clues LEVEL  answers without a clue get their first suggestion (1, 2 or 3)\n"
         "  --logic LEVEL          placed answers without a clue get logic clues that give the\n"
         "                         puzzle one solution: easy, medium or hard\n"
         "  --force                writes over an existing NAME" +
         PuzzleExtension + "\n";
}

namespace {

int NewCommand(const Arguments& args) {
  if (AsksForHelp(args)) return PrintHelp(NewHelp());
  const Outcome<NewRequest> request = ParseNewArguments(args);
  if (!request.ok()) return UsageError(request.message(), NewUsage);
  const std::optional<PuzzleFileName> names = SaveNamesFor(request->name);
  if (!names) return Fail(NameRefusal(request->name));
  // Refers into names, as list below refers into read, so both must live until the end of the
  // function.
  const std::string& path = names->path;
  // Tested before the list is read, so a name already taken is refused without consuming standard
  // input or searching for a layout.
  if (!request->force && FileExists(path)) return Fail(ExistsMessage(path));

  const Outcome<std::string> bytes = ReadAll(request->list);
  if (!bytes.ok()) return Fail("cannot read " + ListName(*request) + ": " + bytes.message());
  const Outcome<AnswerList> read = ReadAnswerList(*bytes);
  if (!read.ok()) return Fail(ListName(*request) + ", " + Cp437ToUtf8(read.message()));
  const AnswerList& list = *read;
  if (list.answers.empty()) return Fail(ListName(*request) + " holds no answers");
  std::vector<std::string> warnings;
  // List messages and warnings hold code page 437 text and are converted to UTF-8 for the
  // terminal; the list's own name is already as typed.
  for (const std::string& warning : list.warnings) warnings.push_back(ListName(*request) + ", " + Cp437ToUtf8(warning));
  for (const ListedAnswer& listed : list.answers)
    WarnOfChanges(ListName(*request) + ", " + AtLine(listed.line, "clue"), listed.clueChanges, MaxClue, warnings);

  Puzzle puzzle = CreatedPuzzle(*request, PuzzleTitle(request->title, warnings), list);
  // Must come before the logic clues, which go to placed entries only.
  if (const Status laid = LayOut(puzzle, request->layout); !laid.ok()) return Fail(laid.message());
  std::string proof;
  // Runs before the suggestions because both fill entries without a clue: suggestions put in first
  // would leave the logic clues nothing to fill. With both options, the suggestions go to what is
  // still empty, such as unplaced answers.
  if (request->logic) proof = AddLogicClues(puzzle, *request, warnings);
  if (request->suggestLevel != 0) SuggestMissingClues(puzzle, request->suggestLevel, warnings);
  puzzle.FileName = names->fileName;
  puzzle.ScreenMode = ColourScreen;
  if (const Status fault = WritePuzzleAt(path, puzzle, request->force); !fault.ok()) return Fail(fault.message());

  for (const std::string& warning : warnings) Warn(warning);
  // The puzzle file is already written at this point and stays so even if printing fails.
  if (!PrintOut(LayoutSummary(puzzle) + proof)) return FailToPrint();
  return 0;
}

}  // namespace

int RunNewCommand(const Arguments& args) { return RunCaught("new", NewCommand, args); }

}  // namespace gw
