#pragma once
// A rename that never replaces what stands under the new name: a save sets
// its earlier file aside, and a killed save's earlier file comes back, only
// into a name that nothing holds, so that a link, a pipe or a file someone
// else put there is never lost.

#include <string>

namespace quill {

// Rename `from` to `to` unless `to` exists. False with errno set when it
// is not renamed: EEXIST when something stands under `to`.
bool rename_no_replace(const std::string& from, const std::string& to);

}  // namespace quill
