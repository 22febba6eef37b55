#include "screens/files/load_save.h"

#include <istream>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/puzzle/puzzle.h"
#include "base/toolkit/outcome.h"
#include "base/toolkit/utilities.h"
#include "engines/files/file_host.h"
#include "engines/files/file_names.h"
#include "engines/files/puzzle_file.h"
#include "engines/files/puzzle_store.h"
#include "engines/files/rescue.h"
#include "engines/files/saved_puzzles.h"
#include "screens/console/boxes.h"
#include "screens/console/console.h"
#include "screens/construction/display.h"
#include "screens/files/saved_list.h"
#include "screens/session/command_guard.h"

namespace gw {
namespace {

constexpr std::size_t MaxReply = 255;

// A clean full screen with the heading of the command on row 2.
void DrawHeading(const Palette& palette, const std::string& heading) {
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
  SetBackColour(palette.back);
  ClearWindow();
  MoveCursor(1, 2);
  SetTextColour(LightGreen);
  WriteText(CentreText(heading, ScreenWidth));
  SetTextColour(palette.text);
}

// The ruler over an input field of eight black squares, in light magenta.
void DrawNameField(const Palette& palette, int x, int rulerRow) {
  SetTextColour(LightMagenta);
  WriteLineAt(x, rulerRow, "<------>");
  SetBackColour(Black);
  WriteAt(x, rulerRow + 1, "        ");
  SetBackColour(palette.back);
}

bool WantsToLoad(const Session& session) {
  if (session.unsaved) {
    const char answer = AskYesNo(8, " You have unsaved changes! Do you still wish to load a new file? ");
    SetBackColour(session.palette.back);
    return answer != 'N';
  }
  if (session.puzzle.EntryCount > 0)
    return AskYesNo(8, " You have a crossword loaded! Do you still wish to load a new file? ") != 'N';
  return true;
}

// Asks for the name to load until one is accepted, an empty reply included; nothing when the
// user abandons.
std::optional<std::string> AskLoadName(const Palette& palette) {
  for (;;) {
    CursorOn();
    SetTextColour(palette.text);
    WriteLineAt(2, 6, "Input the filename, type QUIT to abandon: ");
    DrawNameField(palette, 45, 5);
    MoveCursor(45, 6);
    const std::string reply = ReadLine(MaxReply);
    if (UpperCase(reply) == "QUIT") return std::nullopt;
    if (reply.empty() || IsPuzzleBaseName(reply)) return reply;
  }
}

// Reads the file at path whole into record, the texts cut to their limits into cuts: nothing
// where there is no such file, else the read or the message that refuses the file.
std::optional<Status> ReadFileAt(const std::string& path, Puzzle& record, std::vector<std::string>& cuts) {
  const std::unique_ptr<std::istream> in = path.empty() ? nullptr : OpenPuzzleFile(path);
  if (!in) return std::nullopt;
  return ReadPuzzleFile(*in, record, &cuts);
}

// A file edited by hand may hold texts longer than the puzzle does: the user is told of the cut.
void TellCuts(const std::vector<std::string>& cuts) {
  if (cuts.empty()) return;
  std::string text = cuts.front();
  text[0] = 'L';  // "line 6: ..."
  if (cuts.size() > 1) text += ", and " + std::to_string(cuts.size() - 1) + " more";
  MessageBox(" " + text + "! ");
}

// A long typed name is cut so that the message keeps its ending inside the box.
std::string NotFoundMessage(const std::string& fileName) {
  constexpr std::size_t room = MessageBoxRoom - std::string_view(" File  not found!").size();
  return " File " + MakeFileName("", fileName).substr(0, room) + " not found!";
}

// A file read whole that holds no entries, named as the user typed it.
std::string NoEntriesInFileMessage(const std::string& fileName) {
  const std::string tail = " holds no " + Noun + "s! ";
  return " File " + MakeFileName("", fileName).substr(0, MessageBoxRoom - tail.size() - 6) + tail;
}

// The puzzle is replaced only by a file read whole, so that a cancel or a bad name loses nothing.
// A rescue file is no home of the puzzle: it is still to be saved under its own name.
void TakeLoadedPuzzle(Session& session, const Puzzle& record, const std::string& fileName) {
  ResetSession(session);
  TakePuzzleFile(record, session.puzzle);
  session.unsaved = session.puzzle.EntryCount > 0 && IsRescueFileName(MakeFileName(PuzzleExtension, fileName));
}

// The line over the list of saved puzzles, which tells what became of a typed name.
std::string ListHeading(const std::string& reply) {
  const std::string list = "Saved cross" + Noun + "s, newest first:";
  if (reply.empty()) return list;
  constexpr std::size_t room = 30;
  return "File " + reply.substr(0, room) + " not found. " + list;
}

// Loads the file at path (none: the file of fileName was not found) in the place of the puzzle,
// fileName being the name it was found under.
CommandId LoadFile(Session& session, const std::string& path, const std::string& fileName) {
  Puzzle record;
  std::vector<std::string> cuts;
  const std::optional<Status> read = ReadFileAt(path, record, cuts);
  if (!read) {
    MessageBox(NotFoundMessage(fileName));
  } else if (!read->ok()) {
    MessageBox(read->message(), BoxPadding::OneBlank);
  } else if (record.EntryCount == 0) {
    MessageBox(NoEntriesInFileMessage(fileName));  // nothing to take: the puzzle stays as it was
  } else {
    TakeLoadedPuzzle(session, record, fileName);
    const CommandId next = ShowPuzzle(session).value_or(PrintItem);
    TellCuts(cuts);  // after the puzzle, which shows what was kept
    return next;
  }
  return LoadItem;
}

constexpr int SaveField = 58;

// The longest name Save takes, as its prompts say it.
std::string NameLimit() { return std::to_string(MaxBaseName) + " characters"; }

// Another gridwise writes the file: a long name is cut so that the box keeps the advice.
std::string BusyBoxMessage(const std::string& fileName) {
  const std::size_t room = MessageBoxRoom - BusyMessage("").size() - std::string_view(" ! ").size();
  return " " + BusyMessage(MakeFileName(PuzzleExtension, fileName).substr(0, room)) + "! ";
}

// Writes the puzzle under its name, holding the file's lock only for the write; a failure's
// message is the box's line as it is shown.
Status WriteSaveFile(const Puzzle& puzzle) {
  const Failure failed{"An error has occurred whilst saving! Is your disc full?"};
  const std::string path = PuzzleFileOnDisk(puzzle.FileName);
  if (path.empty()) return failed;
  const WriteFailures failures{.busy = [&](const std::string&) { return BusyBoxMessage(puzzle.FileName); },
                               .failed = [&](const std::string&) -> Status { return failed; }};
  return WritePuzzleAt(path, puzzle, true, failures);
}

void DrawSavePrompts(const Session& session) {
  DrawHeading(session.palette, "Saving the Crossword");
  const std::string& name = session.puzzle.FileName;
  if (!name.empty()) {
    std::string shown = name;
    const auto marker = shown.find(NameMarker);
    if (marker != std::string::npos) shown.erase(marker, std::string_view(NameMarker).size());
    WriteLineAt(2, 4, "Current file name: " + shown);
    WriteLineAt(2, 6, "Input the new file name (" + NameLimit() + " max.),");
    WriteLineAt(2, 7, "<RETURN> only to accept current name, QUIT to abandon: ");
  } else {
    WriteLineAt(2, 6, "File names must be no more than " + NameLimit());
    WriteLineAt(2, 7, "Input the file name, or type QUIT to abandon: ");
  }
  CursorOn();
  // The field runs to the screen's edge; a longer name goes on below it.
  SetTextColour(LightMagenta);
  SetBackColour(Black);
  WriteAt(SaveField, 7, std::string(ScreenWidth - SaveField + 1, ' '));
  SetBackColour(session.palette.back);
}

// Says where the puzzle went, in the words of the screen, and waits for a key.
void TellSaved(const Session& session) {
  DrawHeading(session.palette, "Saving the Crossword");
  WriteLineAt(2, 6,
              "Saved as " + MakeFileName(PuzzleExtension, session.puzzle.FileName) + ". Press any key to continue.");
  ReadWholeKey();
}

// Reads upper-cased replies at the field until one can be used.
std::string ReadSaveName(const Puzzle& puzzle) {
  for (;;) {
    MoveCursor(SaveField, 7);
    const std::string reply = UpperCase(ReadLineUpTo(MaxBaseName).text);
    if (reply == "QUIT" || IsPuzzleBaseName(reply)) return reply;
    if (reply.empty() && !puzzle.FileName.empty()) return reply;
  }
}

// The name dialogue; false when the user abandons it.
bool ConfirmSaveName(Session& session) {
  Puzzle& puzzle = session.puzzle;
  for (;;) {
    DrawSavePrompts(session);
    const std::string reply = ReadSaveName(puzzle);
    CursorOff();
    SetTextColour(session.palette.text);
    SetBackColour(session.palette.back);
    if (reply == "QUIT") return false;
    if (!reply.empty()) puzzle.FileName = reply + NameMarker;
    const std::string path = PuzzleFileOnDisk(puzzle.FileName);
    // A name stored by hand too long to keep its extension is asked for anew.
    if (!KeepsExtension(puzzle.FileName)) {
      puzzle.FileName = "";
      continue;
    }
    if (path.empty() || !FileExists(path)) return true;
    if (AskYesNo(9, "This file already exists. Do you want to save the new file in its place?") == 'Y') return true;
    puzzle.FileName = "";
  }
}

}  // namespace

CommandId LoadPuzzle(Session& session) {
  if (!WantsToLoad(session)) return session.menu.choice;
  CursorOn();
  DrawHeading(session.palette, "Loading a Cross" + Noun);
  for (;;) {
    const std::optional<std::string> reply = AskLoadName(session.palette);
    if (!reply) return LoadItem;
    CursorOff();
    const std::string fileName = *reply + NameMarker;
    const std::string path = reply->empty() ? "" : FindNamedPuzzle(fileName);
    if (!path.empty()) return LoadFile(session, path, fileName);
    const std::vector<SavedPuzzle> saved = SavedPuzzles();
    if (const std::optional<SavedPuzzle> chosen = ChooseSavedPuzzle(session.palette, ListHeading(*reply), saved))
      return LoadFile(session, chosen->path, chosen->baseName + NameMarker);
    if (!reply->empty()) return LoadFile(session, "", fileName);
    // Return alone asks again, as before, saying why nothing was offered.
    if (saved.empty()) WriteLineAt(2, 8, "There are no saved cross" + Noun + "s in this folder.");
  }
}

CommandId SavePuzzle(Session& session) {
  if (const std::optional<MenuItem> refused = RefusedWithoutEntries(session.puzzle)) return *refused;
  if (!session.unsaved) return RefuseCommand(" No changes have been made! ", CreateItem);
  if (!ConfirmSaveName(session)) return session.menu.choice;
  if (const Status saved = WriteSaveFile(session.puzzle); !saved.ok()) {
    MessageBox(saved.message());
    return session.menu.choice;
  }
  session.unsaved = false;
  TellSaved(session);
  return session.menu.choice;
}

}  // namespace gw
