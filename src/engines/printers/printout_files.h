// The PDF files that Print writes in the puzzle's folder when no printer takes the printouts,
// or keeps there when the printer failed: their names, and writing them without replacing an
// earlier printout unasked.
#pragma once

#include <cstddef>
#include <string>

#include "base/puzzle/puzzle.h"
#include "base/toolkit/outcome.h"
#include "base/toolkit/system_error.h"
#include "engines/pages/pdf_pages.h"
#include "engines/printers/printer.h"

namespace gw {

// The longest line of a report on the files, so that its box fits the screen.
inline constexpr std::size_t ReportRoom = 72;

// The parts of the names of the two printouts, and of both in one file.
inline constexpr const char* PupilsPart = "-pupils";
inline constexpr const char* AnswersPart = "-answers";

// The current folder, where Save writes, and the name the printouts begin with: the base name of
// the puzzle's file, or for a puzzle never saved its title, with a '-' for each run of blanks and
// of characters a file name trips on ("puzzle" when nothing is left).
PrintoutFiles FilesOfPuzzle(const Puzzle& puzzle);

// The folder, the base, the part and ".pdf"; from the second number on, it follows the part:
// WEEK-pupils-2.pdf.
std::string PrintoutPath(const PrintoutFiles& files, const std::string& part, int number = 1);

// A path as code page 437 text of at most room characters: where it is longer, the folders
// after the first are "..." (/home/.../WEEK.pdf), and then the name keeps its end.
std::string ShownPath(const std::string& path, std::size_t room);

// "1 page", "2 pages".
std::string PagesText(int pages);

// Why a PDF file could not be written, for the user.
const char* PdfWriteFailure(SystemFault fault);

// Writes the PDF under the part's name. A file there already is replaced only when watch allows;
// otherwise the next free number is taken, and the line names it. The line is lead, the path and
// the pages; or why the file was not written.
Outcome<std::string> KeepPdf(const PrintoutFiles& files, const std::string& part, const PdfResult& pdf, JobWatch& watch,
                             const std::string& lead);

}  // namespace gw
