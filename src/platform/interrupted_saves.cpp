#include "platform/interrupted_saves.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/device_failure.h"
#include "platform/folder_sync.h"
#include "platform/rename_no_replace.h"
#include "platform/save_lock.h"

namespace quill {
namespace {

constexpr std::string_view kNew = ".quill-new";
constexpr std::string_view kOld = ".quill-old";
constexpr std::string_view kCommit = ".quill-commit";

// The earlier versions' names: ".SMITH.TAX.quill-" and mkstemp's six
// letters and digits, for the three kinds of file a save writes.
constexpr std::string_view kEarlierMark = ".quill-";
constexpr std::size_t kRandomPart = 6;
constexpr std::string_view kKindsSaved[] = {"TAX", "KEYS", "TXT"};

enum class Kind { fresh, earlier, record, earlier_version };

// A name in the folder that a save of `target` made.
struct Left {
  std::string entry;
  std::string target;  // "SMITH.TAX"; for the commit record "SMITH"
  Kind kind;
  int unsure = 0;  // why its status could not be taken: it may be one
};

// "SMITH.TAX": a name, one point, an extension.
bool is_saved_name(std::string_view name) {
  const std::size_t point = name.find('.');
  return point != std::string_view::npos && point > 0 && point + 1 < name.size() &&
         name.find('.', point + 1) == std::string_view::npos;
}

bool is_random_part(std::string_view text) {
  return text.size() == kRandomPart && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
         });
}

// What `entry` is of a save's own names, if it is one.
std::optional<Left> left_by_a_save(std::string_view entry) {
  if (!entry.starts_with('.')) return std::nullopt;
  const std::string_view rest = entry.substr(1);
  const auto before = [rest](std::string_view suffix) -> std::optional<std::string_view> {
    if (rest.size() <= suffix.size() || !rest.ends_with(suffix)) return std::nullopt;
    return rest.substr(0, rest.size() - suffix.size());
  };
  const std::string whole(entry);
  if (const auto target = before(kNew); target && is_saved_name(*target))
    return Left{whole, std::string(*target), Kind::fresh};
  if (const auto target = before(kOld); target && is_saved_name(*target))
    return Left{whole, std::string(*target), Kind::earlier};
  if (const auto target = before(kCommit); target && target->find('.') == std::string_view::npos)
    return Left{whole, std::string(*target), Kind::record};
  if (rest.size() > kEarlierMark.size() + kRandomPart && is_random_part(rest.substr(rest.size() - kRandomPart))) {
    if (const auto target = before(std::string(kEarlierMark) + std::string(rest.substr(rest.size() - kRandomPart)));
        target && is_saved_name(*target)) {
      const std::string_view kind = target->substr(target->find('.') + 1);
      if (std::find(std::begin(kKindsSaved), std::end(kKindsSaved), kind) != std::end(kKindsSaved))
        return Left{whole, std::string(*target), Kind::earlier_version};
    }
  }
  return std::nullopt;
}

[[noreturn]] void fail() { throw failure_from_errno(errno, Access::writing); }

// Only a plain file of our own user is one our saves made; its status is
// taken without following a link. 0 when it is one, -1 when it is not,
// else the errno of a status that could not be taken.
int made_by_us(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return errno == ENOENT ? -1 : errno;
  return S_ISREG(info.st_mode) && info.st_uid == geteuid() ? 0 : -1;
}

// What saves of `name` (every name, when empty) left in `folder`. Throws
// DeviceFailure, as a write, when the folder cannot be read.
std::vector<Left> left_in(const std::string& folder, std::string_view name = {}) {
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
  if (!dir) fail();
  std::vector<Left> left;
  errno = 0;
  while (const dirent* entry = readdir(dir.get())) {
    std::optional<Left> found = left_by_a_save(entry->d_name);
    if (found && (name.empty() || save_name_of(found->target) == save_name_of(name))) {
      found->unsure = made_by_us(folder + "/" + found->entry);
      if (found->unsure >= 0) left.push_back(std::move(*found));
    }
    errno = 0;
  }
  if (errno != 0) fail();
  return left;
}

void remove(const std::string& path) {
  if (unlink(path.c_str()) != 0 && errno != ENOENT) fail();
}

}  // namespace

void sync_folder(const std::string& folder) {
  if (!folder_synced(folder)) fail();
}

std::string new_file_name(std::string_view name) { return "." + std::string(name) + std::string(kNew); }
std::string old_file_name(std::string_view name) { return "." + std::string(name) + std::string(kOld); }
std::string commit_record_name(std::string_view name) {
  return "." + std::string(save_name_of(name)) + std::string(kCommit);
}

void finish_interrupted_save(const std::string& folder, std::string_view name) {
  const std::vector<Left> left = left_in(folder, name);
  if (left.empty()) return;
  // A name that could not be looked at may be a file the save set aside:
  // nothing is moved or removed until it can be, the record least of all.
  for (const Left& l : left)
    if (l.unsure != 0) throw failure_from_errno(l.unsure, Access::writing);
  const auto path = [&folder](const std::string& entry) { return folder + "/" + entry; };
  const auto left_as = [&left](Kind kind, std::string_view target) {
    return std::any_of(left.begin(), left.end(), [&](const Left& l) { return l.kind == kind && l.target == target; });
  };
  const bool committed = std::any_of(left.begin(), left.end(), [](const Left& l) { return l.kind == Kind::record; });

  // With the record the new files go in. Without it the earlier ones come
  // back, each only beside its own new file: a save stopped before its
  // commit wrote every new file before it set an earlier one aside, and
  // undoing it puts each earlier file back before its new one goes. An
  // earlier file alone is no such save's, and stays as it is; so does one
  // whose place something else has taken meanwhile.
  bool moved = false;
  for (const Left& l : left) {
    if (committed && l.kind == Kind::fresh) {
      if (rename(path(l.entry).c_str(), path(l.target).c_str()) != 0) fail();
      moved = true;
    } else if (!committed && l.kind == Kind::earlier && left_as(Kind::fresh, l.target)) {
      if (!rename_no_replace(path(l.entry), path(l.target)) && errno != EEXIST) fail();
      moved = true;
    }
  }
  if (moved) sync_folder(folder);
  const Kind going_out = committed ? Kind::earlier : Kind::fresh;
  bool removed = false;
  for (const Left& l : left) {
    if (l.kind != going_out && l.kind != Kind::earlier_version) continue;
    remove(path(l.entry));
    removed = true;
  }
  // The record goes last, once what it speaks for is gone on disk too: a
  // machine stopped in between must not leave an earlier file without it.
  if (!committed) return;
  if (removed) sync_folder(folder);
  for (const Left& l : left)
    if (l.kind == Kind::record) remove(path(l.entry));
}

void finish_interrupted_saves(const std::string& folder, std::string_view held_name) {
  std::set<std::string> names;
  try {
    for (const Left& l : left_in(folder)) names.insert(std::string(save_name_of(l.target)));
  } catch (const DeviceFailure&) {
    return;  // a folder that cannot be read: the save itself says what is wrong with it
  }
  for (const std::string& name : names) {
    if (name == save_name_of(held_name)) {
      finish_interrupted_save(folder, name);
      continue;
    }
    try {
      if (const std::optional<SaveLock> lock = SaveLock::try_take(folder, name)) finish_interrupted_save(folder, name);
    } catch (const DeviceFailure&) {
      // Another name's leftovers wait for its own next save or read.
    }
  }
}

void finish_interrupted_save_before_reading(const std::string& folder, std::string_view name,
                                            std::chrono::milliseconds wait) {
  // A file is read by its name in any case of its letters; what a save
  // left, and the lock, bear the name as it was saved.
  const auto same_letters = [](std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return std::toupper(static_cast<unsigned char>(x)) ==
                                                  std::toupper(static_cast<unsigned char>(y)); });
  };
  std::set<std::string> saved_as;
  try {
    for (const Left& l : left_in(folder))
      if (same_letters(save_name_of(l.target), save_name_of(name)))
        saved_as.insert(std::string(save_name_of(l.target)));
  } catch (const DeviceFailure&) {
    return;  // the read says what is wrong with the folder
  }
  for (const std::string& each : saved_as) {
    try {
      const SaveLock lock(folder, each, wait);
      finish_interrupted_save(folder, each);
    } catch (const DeviceFailure&) {
      // Read what stands there now; the next save or read tries again.
    }
  }
}

}  // namespace quill
