#pragma once
// A folder's own entries (the names made, renamed and removed in it) put
// on disk, so that they outlive a stop of the machine: what the journal
// and a save's renames both need.

#include <string>

namespace quill {

// False, with errno saying why, when the folder cannot be opened or synced.
bool folder_synced(const std::string& folder);

}  // namespace quill
