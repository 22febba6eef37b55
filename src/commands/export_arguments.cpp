/*
 * Turns the arguments of gridwise export into an ExportRequest or one usage error, and builds the
 * usage and help texts from the same list of formats. ParseExportArguments fills a Reading through
 * the option table, then puts the operands in their places, then settles the format. That order
 * matters, as the format may hang on the extension of OUTPUT. The texts take their names,
 * extensions and nouns from the formats themselves, so a new format shows up in them without an
 * edit here.
 */
#include "commands/export_arguments.h"

#include <optional>
#include <vector>

#include "commands/command_line.h"
#include "engines/pages/text_wrap.h"

namespace gw {
namespace {

// The lines on export in the program's --help, right of their column of 24.
constexpr double SummaryWidth = 62;

std::string FormatBars() {
  return JoinedFormats([](const ExportFormat& format) { return std::string(format.name); }, "|", "|");
}

// The word for each format is a plain function pointer, so a lambda given here must capture
// nothing.
std::string Extensions(std::string (*word)(const ExportFormat&)) { return JoinedFormats(word, ", ", " or "); }

std::string DottedExtension(const ExportFormat& format) { return std::string(".") + format.extension; }

// What is gathered while the arguments are read; the operands and the format are judged only
// afterwards.
struct Reading {
  ParsedExport parsed;
  std::vector<std::string> operands;
  // Kept apart from the request, whose format already points at the first one and so cannot tell
  // whether --format was given.
  std::optional<std::string> format;  // as given to --format
};

Status AskForHelp(Reading& reading, const std::string&) {
  reading.parsed.help = true;
  return {};
}

// Stores the text unjudged, a later value replacing an earlier one. SettleFormat looks it up after
// the operands are checked: "export a --format zzz" is told "missing OUTPUT", not that zzz is
// unknown.
Status TakeFormat(Reading& reading, const std::string& value) {
  reading.format = value;
  return {};
}

std::string MissingFormat(const std::string& name) { return name + " needs a format: " + FormatChoices(); }

const OptionRule<Reading> ExportOptions[] = {
    {"--no-solution", OptionKind::Flag,
     [](Reading& reading, const std::string&) {
       reading.parsed.request.withSolution = false;
       return Status();
     }},
    {"--full-grid", OptionKind::Flag,
     [](Reading& reading, const std::string&) {
       reading.parsed.request.wholeGrid = true;
       return Status();
     }},
    {"--force", OptionKind::Flag,
     [](Reading& reading, const std::string&) {
       reading.parsed.request.force = true;
       return Status();
     }},
    {"--help", OptionKind::Flag, AskForHelp},
    {"-h", OptionKind::Flag, AskForHelp},
    {"--format", OptionKind::Value, TakeFormat, MissingFormat},
    {"-f", OptionKind::Value, TakeFormat, MissingFormat},
};

// The format from --format, else from the output's extension.
Status SettleFormat(Reading& reading) {
  ExportRequest& request = reading.parsed.request;
  // "-" has no extension to go by, so this case gets a message of its own that asks for --format.
  if (!reading.format && request.output == StandardOutputName)
    return Failure{"standard output (-) needs --format with " + FormatChoices()};
  // A given --format wins, whatever the extension of OUTPUT says.
  const ExportFormat* format = reading.format ? FormatNamed(*reading.format) : FormatOfFileName(request.output);
  if (format != nullptr) {
    request.format = format;
    return {};
  }
  // An unknown --format is an error even where the extension would have told a format: there is no
  // falling back.
  if (reading.format) return Failure{"unknown format '" + *reading.format + "': choose " + FormatChoices()};
  return Failure{"cannot tell the format of " + request.output + ": name it " + Extensions(DottedExtension) +
                 ", or give --format"};
}

// The two operands in their places; or the problem, when they are not two or empty.
Status TakeOperands(Reading& reading) {
  ParsedExport& parsed = reading.parsed;
  if (reading.operands.size() != 2) {
    // Past the first two cases there are at least three operands, so index 2 exists and is the
    // first one too many: "a b c d" names c.
    return Failure{reading.operands.empty()       ? "missing PUZZLE and OUTPUT"
                   : reading.operands.size() == 1 ? "missing OUTPUT"
                                                  : "unexpected argument " + reading.operands[2]};
  }
  parsed.request.puzzleName = reading.operands[0];
  parsed.request.output = reading.operands[1];
  // An argument quoted as "" counts as an operand and passes the count above; with both empty,
  // PUZZLE is told first.
  if (parsed.request.puzzleName.empty() || parsed.request.output.empty())
    return Failure{parsed.request.puzzleName.empty() ? "PUZZLE is empty" : "OUTPUT is empty"};
  return {};
}

}  // namespace

// ExportUsage takes the second line by its index, so the line for standard output must stay
// second.
std::vector<std::string> ExportSynopsis() {
  return {"export PUZZLE OUTPUT [--no-solution] [--full-grid] [--force]",
          "export PUZZLE - --format " + FormatBars() + " [--no-solution] [--full-grid] [--force]"};
}

std::string ExportUsage() {
  // The second line starts with seven blanks, the width of "usage: ", to bring both "gridwise"
  // under each other.
  return "usage: gridwise export PUZZLE OUTPUT [--no-solution] [--full-grid] [--force] [--format " + FormatBars() +
         "]\n       gridwise " + ExportSynopsis()[1] + "\n";
}

std::string ExportHelp() {
  const std::string nouns = Extensions([](const ExportFormat& format) { return std::string(format.noun); });
  return ExportUsage() + "Writes the saved PUZZLE as a " + nouns +
         " to OUTPUT (- is standard output),\n"
         "the blank puzzle with its clues and then the solution. The puzzle file is never changed.\n"
         "  --format FORMAT  " +
         FormatChoices() +
         " (else told by the extension of OUTPUT)\n"
         "  --no-solution    the blank puzzle only\n"
         "  --full-grid      the whole grid, not only the rows and columns that hold the numbers\n"
         "  --force          writes a puzzle whose logic clues have no or several solutions, with a warning\n";
}

std::vector<std::string> ExportSummary() {
  // A format without a gloss gives its extension alone; one with extension x and gloss y gives ".x
  // (y)".
  const auto glossed = [](const ExportFormat& format) {
    return DottedExtension(format) + (format.gloss != nullptr ? std::string(" (") + format.gloss + ")" : "");
  };
  const std::string cut = JoinedFormats(
      [](const ExportFormat& format) { return std::string(format.usedSquaresOnly ? format.noun : ""); }, ", ", " and ");
  const std::string text = "writes the puzzle as OUTPUT; its extension picks the format: " + Extensions(glossed) +
                           "; --no-solution leaves the answers out; the " + cut +
                           " show the used columns and rows only (--full-grid: all); logic clues without exactly "
                           "one solution are refused (--force)";
  // Measures in bytes, which are columns only while the text and the words of the formats stay
  // ASCII.
  return WrapText(text, SummaryWidth, [](const std::string& s) { return s.size(); });
}

Outcome<ParsedExport> ParseExportArguments(const Arguments& args) {
  Reading reading;
  // --help before a faulty option still asks for the help alone.
  if (const Status read = ReadArguments(args, ExportOptions, reading, reading.operands);
      !read.ok() && !reading.parsed.help)
    return Failure{read.message()};
  // Asked before the operands are looked at, so "export --help" needs neither PUZZLE nor OUTPUT.
  if (reading.parsed.help) return reading.parsed;
  // Must come before SettleFormat, which reads the output name set here.
  if (const Status taken = TakeOperands(reading); !taken.ok()) return Failure{taken.message()};
  if (const Status settled = SettleFormat(reading); !settled.ok()) return Failure{settled.message()};
  return reading.parsed;
}

}  // namespace gw
