#include "platform/journal_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/folder_sync.h"

namespace quill {
namespace {

constexpr std::string_view kJournalMark = ".quill-journal-";
constexpr std::size_t kRandomPart = 6;  // mkostemp's XXXXXX
// The room a journal is first given: the answers of a whole return, with
// their captions, take some 10 KB.
constexpr std::size_t kFirstRoom = 64 * 1024;

std::string path_of(const std::string& folder, std::string_view name) { return folder + "/" + std::string(name); }

// Held by this open file: another QUILL's flock on it fails from now on.
// A file removed between its opening and the lock (by a QUILL that found
// it empty of answers) is no journal any more.
bool hold(int fd) {
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) return false;
  struct stat info {};
  return fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink > 0;
}

}  // namespace

bool JournalFile::is_journal_name(std::string_view name) {
  if (name.size() != kJournalMark.size() + kRandomPart || !name.starts_with(kJournalMark)) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(kJournalMark.size()), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  });
}

std::optional<JournalFile> JournalFile::create(const std::string& folder) {
  // A name another QUILL takes between its making and its lock is given up
  // for the next.
  for (int attempt = 0; attempt < 5; ++attempt) {
    std::string path = path_of(folder, kJournalMark) + std::string(kRandomPart, 'X');
    const int fd = mkostemp(path.data(), O_CLOEXEC);  // read and written by its owner alone
    if (fd < 0) return std::nullopt;
    if (hold(fd)) return JournalFile(folder, path.substr(folder.size() + 1), fd);
    close(fd);
  }
  return std::nullopt;
}

std::optional<JournalFile> JournalFile::take(const std::string& folder, const std::string& name) {
  if (!is_journal_name(name)) return std::nullopt;
  // Never a link followed, never a pipe or a device waited on.
  const int fd = open(path_of(folder, name).c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !hold(fd)) {
    close(fd);
    return std::nullopt;
  }
  JournalFile file(folder, name, fd);
  // Its answers end at the first zero of the room kept after them.
  const std::string content = file.read();
  file.size_ = content.size();
  return file;
}

std::vector<FoundJournal> JournalFile::found_in(const std::string& folder) {
  std::vector<FoundJournal> found;
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
  if (!dir) return found;
  while (const dirent* entry = readdir(dir.get())) {
    struct stat info {};
    if (is_journal_name(entry->d_name) && lstat(path_of(folder, entry->d_name).c_str(), &info) == 0 &&
        S_ISREG(info.st_mode))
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
      named_on_disk_(other.named_on_disk_) {}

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
  const std::size_t end = keep + tail.size();
  if (!make_room(end)) return false;
  // Cut first: a kill between the two leaves the answers before `keep`,
  // never old answers behind new ones.
  if (size_ > keep) std::memset(map_ + keep, 0, size_ - keep);
  size_ = keep;
  std::memcpy(map_ + keep, tail.data(), tail.size());
  size_ = end;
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

std::string JournalFile::read() const {
  std::string content(kLargestJournal, '\0');
  std::size_t got = 0;
  while (got < content.size()) {
    const ssize_t n = pread(fd_, content.data() + got, content.size() - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  content.resize(std::min(got, content.find('\0')));
  return content;
}

std::time_t JournalFile::modified() const {
  struct stat info {};
  return fstat(fd_, &info) == 0 ? info.st_mtime : 0;
}

void JournalFile::clear() {
  if (map_) std::memset(map_, 0, size_);
  size_ = 0;
}

void JournalFile::remove() {
  if (fd_ < 0) return;
  unmap();
  unlink(path_of(folder_, name_).c_str());
  close(std::exchange(fd_, -1));
}

}  // namespace quill
