#pragma once
// A save changes all its files or none. Beside SMITH.TAX it works under
// names of its own:
//
//   .SMITH.TAX.quill-new  the new file, written whole before anything moves;
//   .SMITH.TAX.quill-old  the earlier file, set aside while the new ones go in;
//   .SMITH.quill-commit   made once every new file is whole and every earlier
//                         one is set aside: from then on the new save stands.
//
// A save killed on the way, or stopped by a fault once its record stood,
// leaves some of these behind, and the earlier files of the name may stand
// aside. Whoever next holds the name's lock (the next save of it, or a read
// of one of its files) finishes the save when its commit record is there,
// and undoes it when it is not: every file of the name is then of one save,
// the earlier or the new, and nothing of the save's own is left. Undone, an
// earlier file comes back only beside its own new file, and never over a
// file put in its place meanwhile.
//
// Only a plain file of such a name, owned by the user QUILL runs as, is
// taken for one a save made: a link, a pipe or another user's file is left
// as it is. Of the names an earlier version gave its files while it wrote
// them (".SMITH.TAX.quill-a1B2c3", six random letters and digits), only those
// of a data file, an answers file or a text file are removed.

#include <chrono>
#include <string>
#include <string_view>

namespace quill {

// The names a save of `name` ("SMITH.TAX") works under.
std::string new_file_name(std::string_view name);       // ".SMITH.TAX.quill-new"
std::string old_file_name(std::string_view name);       // ".SMITH.TAX.quill-old"
std::string commit_record_name(std::string_view name);  // ".SMITH.quill-commit"

// Make the names made, moved and removed in `folder` last on disk. Throws
// DeviceFailure as a write.
void sync_folder(const std::string& folder);

// Put right what a killed save of `name` left in `folder`, whose lock the
// caller holds. Throws DeviceFailure, as a write, when the folder cannot
// be read, a name in it looked at, or a file moved or removed; the commit
// record then stays until all it speaks for is done.
void finish_interrupted_save(const std::string& folder, std::string_view name);

// The same for every name in `folder` that has anything left: `held_name`'s
// (when not empty), whose lock the caller holds, as above; every other
// whose lock no save holds now, quietly, leaving what cannot be put right.
void finish_interrupted_saves(const std::string& folder, std::string_view held_name = {});

// Before a file of `name` is read: when a killed save of it left anything,
// take its lock, waiting up to `wait` for a save that holds it, and put it
// right. Quiet: what cannot be put right now (a read-only disk, a save that
// is still writing) is left for later.
void finish_interrupted_save_before_reading(const std::string& folder, std::string_view name,
                                            std::chrono::milliseconds wait);

}  // namespace quill
