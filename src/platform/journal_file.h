#pragma once
// The file of a journal: a hidden file of QUILL's own, ".quill-journal-"
// and six random letters, in the folder QUILL was started in. The QUILL
// that writes it holds it (flock) for as long as it runs, so that no other
// QUILL writes it or offers it meanwhile; it outlives a QUILL that is
// closed or killed, and only a QUILL holding it removes it. It may be
// read by its owner alone: it holds a person's figures.

#include <cstddef>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quill {

// A journal is the answers of one return; nothing read of one is near this.
inline constexpr std::size_t kLargestJournal = 1 << 20;

struct FoundJournal {
  std::string name;
  std::time_t modified = 0;  // the time of its last write: its last answer
};

class JournalFile {
 public:
  // A new, empty journal in `folder`, held; none where none can be made
  // (a folder that may not be written, a full disk).
  static std::optional<JournalFile> create(const std::string& folder);
  // The journal `name` in `folder`, held, when it is still there, is a
  // plain file (no link, no pipe) and no running QUILL holds it.
  static std::optional<JournalFile> take(const std::string& folder, const std::string& name);
  // The journals in `folder`, the newest first.
  static std::vector<FoundJournal> found_in(const std::string& folder);
  // Whether `name` is a journal's.
  static bool is_journal_name(std::string_view name);

  JournalFile(JournalFile&& other) noexcept;
  JournalFile& operator=(JournalFile&& other) noexcept;
  JournalFile(const JournalFile&) = delete;
  JournalFile& operator=(const JournalFile&) = delete;
  // Lets go of it; the file stays.
  ~JournalFile();

  // Keeps its first `keep` bytes and writes `tail` after them; false when
  // it could not be written. Written, it outlives the program however it
  // ends; sync() puts it on disk, to outlive the machine.
  bool write_from(std::size_t keep, std::string_view tail);
  // On disk, with its name in the folder and the time of its last answer;
  // false when that failed.
  bool sync();
  // What it holds, up to kLargestJournal bytes: the answers, without the
  // zeros of the room kept after them.
  std::string read() const;
  std::time_t modified() const;
  const std::string& name() const { return name_; }
  // Holds no answer any more: what it held is zeros.
  void clear();
  // Removed from its folder and let go of.
  void remove();

 private:
  JournalFile(std::string folder, std::string name, int fd)
      : folder_(std::move(folder)), name_(std::move(name)), fd_(fd) {}
  // Room for `bytes` of answers, mapped: the file is given its blocks
  // (zeros) ahead of the answers, so that an answer is written into memory
  // the file already has, with no call on the system and no change of its
  // size. A full disk is found here, never at a write into the map.
  bool make_room(std::size_t bytes);
  void unmap();

  std::string folder_;
  std::string name_;
  int fd_ = -1;
  std::size_t size_ = 0;        // the bytes of answers it holds
  char* map_ = nullptr;         // the file, mapped shared
  std::size_t room_ = 0;        // the bytes mapped, the file's size
  bool named_on_disk_ = false;  // the folder synced since it was made
};

}  // namespace quill
