// Change single clues and the title from the list of entries.
#pragma once

namespace gw {

void EditCluesAndTitle();

}  // namespace gw
