#pragma once
// The steps of one save of a name's files in a drive's folder, which change
// them all or none (platform/interrupted_saves.h gives the names it works
// under). The caller holds the name's lock and takes the steps in order:
// write each new file, set each earlier one aside, commit, put each new
// file in, finish. Once the commit record is made the save has happened:
// a step that fails before it is undone, and one that fails after it is
// finished by whoever next meets the name; give_up() says which.

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace quill {

class FolderSave {
 public:
  struct Target {
    std::string name;  // "SMITH.TAX"
    mode_t mode;       // the permissions it is to have
  };
  FolderSave(std::string folder, std::vector<Target> targets);

  // Write target `i`'s new file whole: `write` writes its bytes to the
  // descriptor. Throws DeviceFailure; one that is in the way is named.
  void write_new(std::size_t i, const std::function<void(int fd)>& write);
  // Set target `i`'s earlier file aside; false when there is none. Throws
  // DeviceFailure when it may not be moved, or when something already
  // stands under the name it is set aside to.
  bool set_aside(std::size_t i);
  // The commit record, on disk with every name made so far: from here the
  // new save stands. Throws DeviceFailure.
  void commit();
  // Put target `i`'s new file in its place. Throws DeviceFailure.
  void put_in(std::size_t i);
  // Once all are in: the earlier files and the record go. Throws
  // DeviceFailure, leaving them to the next meeting of the name.
  void finish();

  // After a step threw: whether the new save stands. Before its record it
  // does not: every earlier file set aside goes back in its place, and the
  // new files are removed, as far as each can be. While the new files go
  // in, those already in go back to their new names and the save is undone
  // from there; where a step of that fails the record stays, and the save
  // stands for the next meeting of the name to finish. Once all are in, it
  // stands.
  bool give_up();

 private:
  std::string path(const std::string& entry) const { return folder_ + "/" + entry; }
  bool undo();

  std::string folder_;
  std::vector<Target> targets_;
  std::vector<bool> written_, set_aside_;
  bool recorded_ = false;
  std::size_t put_in_ = 0;  // how many new files stand in their places
};

}  // namespace quill
