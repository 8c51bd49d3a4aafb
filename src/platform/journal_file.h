#pragma once
// The file of a journal: a hidden file of QUILL's own, ".quill-journal-"
// and six random letters, in the folder QUILL was started in. The QUILL
// that writes it holds it (flock) for as long as it runs, so that no other
// QUILL writes it or offers it meanwhile; it outlives a QUILL that is
// closed or killed, and only a QUILL holding it removes it. It may be
// read by its owner alone: it holds a person's figures.
//
// A file of that name is a journal only when it is the person's own: owned
// by the user running QUILL, a plain file (never a link followed, never a
// pipe or a device opened), mode 0600, and beginning with the journal's
// first line (begins_as_journal). Anything else is neither read as one,
// written nor removed. A journal appears under its name whole, its first
// answers in it, so that no other QUILL ever meets one half made.

#include <cstddef>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quill {

// A journal is the answers of one return, some 10 KB; nothing read of one
// is near this, and a file larger than this is no journal's room but
// damage, never mapped or given blocks.
inline constexpr std::size_t kLargestJournal = 1 << 20;

struct FoundJournal {
  std::string name;
  std::time_t modified = 0;  // the time of its last write: its last answer
};

struct TakenJournal;

class JournalFile {
 public:
  // A new journal in `folder` holding `content`, held; none where none can
  // be made (a folder that may not be written, a full disk, a lock
  // refused). Where the folder's file system keeps no locks (ENOLCK, as on
  // some network file systems) it is kept unheld.
  static std::optional<JournalFile> create(const std::string& folder, std::string_view content);
  // The journal `name` in `folder`, held, with what it holds up to the
  // zeros of its room: none when it is not the person's own journal (see
  // above), a running QUILL holds it, or it cannot be read whole now (it is
  // then left as it is, for a later start).
  static std::optional<TakenJournal> take(const std::string& folder, const std::string& name);
  // The person's own journals in `folder`, the newest first.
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
  // it could not be written. A kill at any instant leaves what it held or
  // what it is to hold, never a mixture: an answer added goes into the
  // zeros after the last, a cut is made by the first zero, and anything
  // else is written whole into a new journal that takes this one's place.
  // Written, it outlives the program however it ends; sync() puts it on
  // disk, to outlive the machine.
  bool write_from(std::size_t keep, std::string_view tail);
  // On disk, with its name in the folder and the time of its last answer;
  // false when that failed.
  bool sync();
  std::time_t modified() const;
  const std::string& name() const { return name_; }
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
  // A new journal holding `content`, as create() makes one; `on_disk`,
  // synced before it is named.
  static std::optional<JournalFile> made(const std::string& folder, std::string_view content, bool on_disk);
  // The first `keep` bytes and `tail` written into a new journal, which
  // then stands in this one's place.
  bool write_anew(std::size_t keep, std::string_view tail);
  void unmap();

  std::string folder_;
  std::string name_;
  int fd_ = -1;
  std::size_t size_ = 0;        // the bytes of answers it holds
  char* map_ = nullptr;         // the file, mapped shared
  std::size_t room_ = 0;        // the bytes mapped, the file's size
  bool named_on_disk_ = false;  // the folder synced since it was named
  bool oversized_ = false;      // larger than any journal: written anew
};

struct TakenJournal {
  JournalFile file;
  std::string content;  // its answers, up to the first zero
};

}  // namespace quill
