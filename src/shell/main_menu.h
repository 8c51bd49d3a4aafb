#pragma once

#include "screen/session.h"

namespace quill {

// The product name and its by-line, as the menu and the intro pages show it.
std::string TitleLine(const Session& s);

// Draw the main menu and read one key into last_key; the main loop decides
// what the key means.
void MainMenu(Session& s);

}  // namespace quill
