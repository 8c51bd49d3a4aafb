#pragma once
// The steps of one save of a name's files in a drive's folder, which change
// them all or none (platform/interrupted_saves.h gives the names it works
// under). The caller holds the name's lock and takes the steps in order:
// write each new file, set each earlier one aside, commit, put each new
// file in, finish. A failure before the commit is undone with undo(); one
// while putting in undoes itself.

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
  // descriptor. Throws DeviceFailure.
  void write_new(std::size_t i, const std::function<void(int fd)>& write);
  // Set target `i`'s earlier file aside; false when there is none.
  // Throws DeviceFailure when it may not be moved.
  bool set_aside(std::size_t i);
  // The commit record, on disk with every name made so far: from here the
  // new save stands. Throws DeviceFailure.
  void commit();
  // Put target `i`'s new file in its place. Throws DeviceFailure, having
  // taken the save back where it could.
  void put_in(std::size_t i);
  // Once all are in: the earlier files and the record go.
  void finish();
  // Before the commit: every earlier file set aside back in its place, the
  // new files and the record removed, as far as each can be.
  void undo();

 private:
  std::string path(const std::string& entry) const { return folder_ + "/" + entry; }
  void take_back(std::size_t in_place);

  std::string folder_;
  std::vector<Target> targets_;
  std::vector<bool> written_, set_aside_;
  bool recorded_ = false;
};

}  // namespace quill
