/*
 * Reads a clue in a loop that ends when the line is finished by anything but F3; each F3 swaps the
 * typed text for the next suggestion and hands it back to the line editor as its starting text.
 */
#include "screens/editing/clue_reply.h"

#include <vector>

#include "engines/suggestions/clue_suggestions.h"
#include "screens/console/console.h"
#include "screens/console/keys.h"

namespace gw {

LineReply ReadClueReply(const std::string& entry, std::size_t maxLength, const MoreClues& more) {
  std::vector<std::string> suggestions;
  bool suggested = false;  // worked out at the first F3 only
  std::size_t next = 0;
  LineReply reply;
  for (;;) {
    reply = ReadLineUntil(maxLength, reply, KeyF3);
    if (!reply.stopped) return reply;
    if (!suggested) {
      suggestions = SuggestClues(entry, ClueLevelFromEnvironment());
      if (more)
        for (std::string& clue : more()) suggestions.push_back(std::move(clue));
      suggested = true;
    }
    if (suggestions.empty()) {
      RingBell();
      continue;
    }
    UnechoText(reply.text.size());
    reply = LineReply{suggestions[next], false, {}, {}};
    // With three suggestions the index runs 0, 1, 2, 0, so F3 never runs out.
    next = (next + 1) % suggestions.size();
    WriteText(reply.text);
  }
}

}  // namespace gw
