#include "platform/journal_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

#include "answers_notation/answers_script.h"
#include "platform/folder_sync.h"

namespace quill {
namespace {

constexpr std::string_view kJournalMark = ".quill-journal-";
constexpr std::size_t kRandomPart = 6;  // as mkostemp's XXXXXX
// The room a journal is first given: the answers of a whole return, with
// their captions, take some 10 KB.
constexpr std::size_t kFirstRoom = 64 * 1024;
// A journal found at start-up is read a piece at a time, up to the first
// zero of its room.
constexpr std::size_t kReadPiece = 64 * 1024;

std::string path_of(const std::string& folder, std::string_view name) { return folder + "/" + std::string(name); }

enum class Hold { held, unheld, refused };

// Held by this open file: another QUILL's flock on it fails from now on.
// A file system that keeps no locks at all (ENOLCK) leaves it unheld: the
// journal is kept all the same, in one file, rather than lost.
Hold hold(int fd) {
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) return Hold::held;
  return errno == ENOLCK ? Hold::unheld : Hold::refused;
}

// A file that may be one of the person's own journals: a plain file of the
// user running QUILL that no one else may read or write, as QUILL makes
// them.
bool own_plain_file(const struct stat& info) {
  return S_ISREG(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 07777) == 0600;
}

// A name for a journal, its letters random; none when no randomness can
// be had.
std::optional<std::string> random_journal_name() {
  static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char random[kRandomPart];
  if (getentropy(random, sizeof random) != 0) return std::nullopt;
  std::string name(kJournalMark);
  for (unsigned char byte : random) name += kLetters[byte % kLetters.size()];
  return name;
}

// What a journal holds up to the first zero of its room, read no further
// than that and kLargestJournal; none when a read fails, which is never
// taken for the end of the file.
std::optional<std::string> answers_in(int fd) {
  std::string content;
  while (content.size() < kLargestJournal) {
    const std::size_t had = content.size();
    content.resize(std::min(had + kReadPiece, kLargestJournal));
    const ssize_t got = pread(fd, content.data() + had, content.size() - had, static_cast<off_t>(had));
    if (got < 0 && errno == EINTR) {
      content.resize(had);
      continue;
    }
    if (got < 0) return std::nullopt;
    content.resize(had + static_cast<std::size_t>(got));
    if (const std::size_t zero = content.find('\0', had); zero != std::string::npos) {
      content.resize(zero);
      break;
    }
    if (got == 0) break;
  }
  return content;
}

}  // namespace

bool JournalFile::is_journal_name(std::string_view name) {
  if (name.size() != kJournalMark.size() + kRandomPart || !name.starts_with(kJournalMark)) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(kJournalMark.size()), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  });
}

std::optional<JournalFile> JournalFile::create(const std::string& folder, std::string_view content) {
  return made(folder, content, false);
}

std::optional<JournalFile> JournalFile::made(const std::string& folder, std::string_view content, bool on_disk) {
  // Made without a name (O_TMPFILE) and named once it holds its content,
  // so that a kill on the way leaves nothing; where the file system makes
  // no such file, or it cannot be named (no /proc), it is named at once
  // and written straight after.
  for (const bool unnamed : {true, false}) {
    std::string name;
    int fd = -1;
    if (unnamed) {
      fd = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    } else {
      std::string path = path_of(folder, kJournalMark) + std::string(kRandomPart, 'X');
      fd = mkostemp(path.data(), O_CLOEXEC);
      name = path.substr(folder.size() + 1);
    }
    if (fd < 0) continue;
    JournalFile file(folder, name, fd);
    // The owner's alone whatever the umask; a file whose lock is refused,
    // or that cannot be given its room, goes at once.
    if (fchmod(fd, 0600) != 0 || hold(fd) == Hold::refused || !file.make_room(content.size())) {
      file.remove();
      continue;
    }
    std::memcpy(file.map_, content.data(), content.size());
    file.size_ = content.size();
    if (on_disk && fdatasync(fd) != 0) {
      file.remove();
      return std::nullopt;
    }
    if (!unnamed) return file;
    const std::string proc_path = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 8; ++attempt) {
      const std::optional<std::string> chosen = random_journal_name();
      if (!chosen) break;
      if (linkat(AT_FDCWD, proc_path.c_str(), AT_FDCWD, path_of(folder, *chosen).c_str(), AT_SYMLINK_FOLLOW) == 0) {
        file.name_ = *chosen;
        return file;
      }
      if (errno != EEXIST) break;
    }
  }
  return std::nullopt;
}

std::optional<TakenJournal> JournalFile::take(const std::string& folder, const std::string& name) {
  if (!is_journal_name(name)) return std::nullopt;
  const std::string path = path_of(folder, name);
  // Looked at before it is opened, so that no pipe or device is opened,
  // and opened so that no link is followed; what is opened is what was
  // looked at.
  struct stat seen {};
  if (lstat(path.c_str(), &seen) != 0 || !own_plain_file(seen)) return std::nullopt;
  const int fd = open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  JournalFile file(folder, name, fd);  // let go of, the file untouched, unless taken
  struct stat info {};
  if (fstat(fd, &info) != 0 || !own_plain_file(info) || info.st_dev != seen.st_dev || info.st_ino != seen.st_ino)
    return std::nullopt;
  // A file removed between its listing and the lock (by a QUILL that found
  // it empty of answers) is no journal any more.
  if (hold(fd) == Hold::refused || fstat(fd, &info) != 0 || info.st_nlink == 0) return std::nullopt;
  std::optional<std::string> content = answers_in(fd);
  if (!content || !begins_as_journal(*content)) return std::nullopt;
  file.size_ = content->size();
  file.oversized_ = static_cast<std::size_t>(info.st_size) > kLargestJournal;
  return TakenJournal{std::move(file), std::move(*content)};
}

std::vector<FoundJournal> JournalFile::found_in(const std::string& folder) {
  std::vector<FoundJournal> found;
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
  if (!dir) return found;
  while (const dirent* entry = readdir(dir.get())) {
    struct stat info {};
    if (is_journal_name(entry->d_name) && lstat(path_of(folder, entry->d_name).c_str(), &info) == 0 &&
        own_plain_file(info))
      found.push_back({entry->d_name, info.st_mtime});
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const FoundJournal& a, const FoundJournal& b) { return a.modified > b.modified; });
  return found;
}

JournalFile::JournalFile(JournalFile&& other) noexcept
    : folder_(std::move(other.folder_)),
      name_(std::move(other.name_)),
      fd_(std::exchange(other.fd_, -1)),
      size_(other.size_),
      map_(std::exchange(other.map_, nullptr)),
      room_(std::exchange(other.room_, 0)),
      named_on_disk_(other.named_on_disk_),
      oversized_(other.oversized_) {}

JournalFile& JournalFile::operator=(JournalFile&& other) noexcept {
  if (this != &other) {
    unmap();
    if (fd_ >= 0) close(fd_);
    folder_ = std::move(other.folder_);
    name_ = std::move(other.name_);
    fd_ = std::exchange(other.fd_, -1);
    size_ = other.size_;
    map_ = std::exchange(other.map_, nullptr);
    room_ = std::exchange(other.room_, 0);
    named_on_disk_ = other.named_on_disk_;
    oversized_ = other.oversized_;
  }
  return *this;
}

JournalFile::~JournalFile() {
  unmap();
  if (fd_ >= 0) close(fd_);
}

void JournalFile::unmap() {
  if (map_) munmap(map_, room_);
  map_ = nullptr;
  room_ = 0;
}

bool JournalFile::make_room(std::size_t bytes) {
  if (map_ && bytes <= room_) return true;
  std::size_t room = std::max(room_, kFirstRoom);
  while (room < bytes) room *= 2;
  struct stat info {};
  if (fstat(fd_, &info) != 0) return false;
  const std::size_t had = static_cast<std::size_t>(info.st_size);
  room = std::max(room, had);
  if (posix_fallocate(fd_, 0, static_cast<off_t>(room)) != 0) return false;
  void* map = mmap(nullptr, room, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
  if (map == MAP_FAILED) return false;
  unmap();
  map_ = static_cast<char*>(map);
  room_ = room;
  // What a damaged journal held after its first zero is no answer: zeros
  // from the end of the answers on.
  if (had > size_) std::memset(map_ + size_, 0, had - size_);
  return true;
}

bool JournalFile::write_from(std::size_t keep, std::string_view tail) {
  if (keep > size_) return false;
  if (oversized_) return write_anew(keep, tail);
  if (!make_room(keep + tail.size())) return false;
  // What stands after `keep` already and is written again stays as it is.
  while (keep < size_ && !tail.empty() && map_[keep] == tail.front()) {
    ++keep;
    tail.remove_prefix(1);
  }
  if (keep < size_ && !tail.empty()) return write_anew(keep, tail);
  if (keep < size_) {
    // Cut by its first zero, which ends what is read of it, before the
    // rest is made zeros.
    map_[keep] = '\0';
    std::atomic_signal_fence(std::memory_order_seq_cst);
    std::memset(map_ + keep + 1, 0, size_ - keep - 1);
  } else {
    std::memcpy(map_ + keep, tail.data(), tail.size());  // into the zeros after the answers
  }
  size_ = keep + tail.size();
  return true;
}

bool JournalFile::write_anew(std::size_t keep, std::string_view tail) {
  std::string content;
  if (map_) {
    content.assign(map_, keep);
  } else {
    std::optional<std::string> held = answers_in(fd_);
    if (!held || held->size() < keep) return false;
    content = held->substr(0, keep);
  }
  content += tail;
  // On disk, its name too, before this one goes, so that not even the
  // machine stopping loses both.
  std::optional<JournalFile> fresh = made(folder_, content, true);
  if (!fresh) return false;
  fresh->named_on_disk_ = folder_synced(folder_);
  // The new journal holds it all, under a name of its own: this one goes.
  remove();
  *this = std::move(*fresh);
  return true;
}

bool JournalFile::sync() {
  // The time of its last answer, which a write into the map does not set.
  if (futimens(fd_, nullptr) != 0) return false;
  if (fdatasync(fd_) != 0) return false;
  // Its name on disk too, once, so that a crash of the machine keeps it.
  if (!named_on_disk_) named_on_disk_ = folder_synced(folder_);
  return named_on_disk_;
}

std::time_t JournalFile::modified() const {
  struct stat info {};
  return fstat(fd_, &info) == 0 ? info.st_mtime : 0;
}

void JournalFile::remove() {
  if (fd_ < 0) return;
  unmap();
  if (!name_.empty()) unlink(path_of(folder_, name_).c_str());
  close(std::exchange(fd_, -1));
}

}  // namespace quill
