// The calls a save makes in its folder, failed and watched on demand.
//
// Faults once its commit record stands (open, fsync, lstat, rename and
// renameat2 as one, unlink): from the moment a commit record
// ".NAME.quill-commit" is made, the nth call of a kind fails with the
// error chosen, once. Linked into the unit tests, which choose the faults
// with failing_calls_after_commit; put first on LD_PRELOAD for the real
// programs, it takes them from the variable QUILL_FAIL_AFTER_COMMIT.
// Either way they are written as "CALL N ERROR" one after another:
// "unlink 1 EIO", "rename 2 EIO rename 3 ENOSPC".
//
// For the unit tests alone: the writes to a save's new files cut off after
// a number of bytes, and the steps of a save told as its calls take them.
#undef _FORTIFY_SOURCE
#define _GNU_SOURCE
#include "failing_calls.h"

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

enum call { kOpen, kFsync, kLstat, kRename, kUnlink, kCalls };
static const char* const kCallNames[kCalls] = {"open", "fsync", "lstat", "rename", "unlink"};

static const struct {
  const char* name;
  int error;
} kErrors[] = {{"EIO", EIO}, {"ENOSPC", ENOSPC}, {"EACCES", EACCES}, {"ENOMEM", ENOMEM}, {"EROFS", EROFS}};

enum { kMostFaults = 8 };
static struct {
  enum call call;
  int nth;
  int error;
  int spent;
} faults[kMostFaults];
static int fault_count;
static int configured;
static int armed;
static int counts[kCalls];
static int failed;

static int error_named(const char* name) {
  for (size_t i = 0; i < sizeof kErrors / sizeof kErrors[0]; ++i)
    if (strcmp(kErrors[i].name, name) == 0) return kErrors[i].error;
  return atoi(name);
}

int failing_calls_after_commit(const char* faults_text) {
  configured = 1;
  fault_count = 0;
  armed = 0;
  failed = 0;
  char call[16], error[16];
  int nth = 0, used = 0;
  while (fault_count < kMostFaults && sscanf(faults_text, " %15s %d %15s%n", call, &nth, error, &used) == 3) {
    faults_text += used;
    for (int c = 0; c < kCalls; ++c) {
      if (strcmp(call, kCallNames[c]) != 0) continue;
      faults[fault_count].call = (enum call)c;
      faults[fault_count].nth = nth;
      faults[fault_count].error = error_named(error);
      faults[fault_count].spent = 0;
      ++fault_count;
    }
  }
  return fault_count;
}

int failing_calls_failed(void) { return failed; }

// Whether this call of `call` is to fail; errno is then its error.
static int fails(enum call call) {
  if (!configured) {
    const char* text = getenv("QUILL_FAIL_AFTER_COMMIT");
    failing_calls_after_commit(text != NULL ? text : "");
  }
  if (!armed) return 0;
  const int nth = ++counts[call];
  for (int i = 0; i < fault_count; ++i) {
    if (faults[i].spent || faults[i].call != call || faults[i].nth != nth) continue;
    faults[i].spent = 1;
    ++failed;
    errno = faults[i].error;
    return 1;
  }
  return 0;
}

// A commit record made: the counting starts.
static void arm_at(const char* path, int flags) {
  static const char kRecord[] = ".quill-commit";
  const size_t length = strlen(path);
  if (!(flags & O_CREAT) || length < sizeof kRecord - 1 || strcmp(path + length - (sizeof kRecord - 1), kRecord) != 0)
    return;
  armed = 1;
  memset(counts, 0, sizeof counts);
}

#define REAL(name, type) ((type)dlsym(RTLD_NEXT, name))

// The last part of the path of what `fd` has open ("" when it has none),
// into `name` of `room` bytes.
static const char* name_of_fd(int fd, char* name, size_t room) {
  char link[64], path[4096];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t got = readlink(link, path, sizeof path - 1);
  path[got > 0 ? got : 0] = '\0';
  const char* last = strrchr(path, '/');
  const char* entry = last != NULL ? last + 1 : path;
  const size_t length = strlen(entry) < room ? strlen(entry) : room - 1;
  memcpy(name, entry, length);
  name[length] = '\0';
  return name;
}

static const char* last_part(const char* path) {
  const char* last = strrchr(path, '/');
  return last != NULL ? last + 1 : path;
}

// Whether `entry` is the name a save works under for `target` with
// `suffix`: ".SMITH.TAX.quill-new" for "SMITH.TAX".
static int is_own_name(const char* entry, const char* target, const char* suffix) {
  const size_t length = strlen(target);
  return entry[0] == '.' && strncmp(entry + 1, target, length) == 0 && strcmp(entry + 1 + length, suffix) == 0;
}

static int is_new_file(const char* entry) {
  static const char kNew[] = ".quill-new";
  const size_t length = strlen(entry);
  return entry[0] == '.' && length > sizeof kNew && strcmp(entry + length - (sizeof kNew - 1), kNew) == 0;
}

// The writes to new files cut off.
static size_t write_budget = SIZE_MAX;
static int write_error;

void failing_calls_cut_new_files_after(size_t bytes, int error) {
  write_budget = bytes;
  write_error = error;
}

// The steps watched.
static void (*step_watcher)(const char* step, void* data);
static void* step_watcher_data;
static int telling;          // a step is being told: the watcher's own calls tell none
static int commit_unsynced;  // a commit record made, its folder not yet synced

void failing_calls_watch_steps(void (*watcher)(const char* step, void* data), void* data) {
  step_watcher = watcher;
  step_watcher_data = data;
  commit_unsynced = 0;
}

static void tell(const char* what, const char* name) {
  if (step_watcher == NULL || telling) return;
  char step[600];
  snprintf(step, sizeof step, "%s%s%.512s", what, name[0] != '\0' ? " " : "", name);
  telling = 1;
  step_watcher(step, step_watcher_data);
  telling = 0;
}

// A file set aside, or a new file put in its place, once `from` is `to`.
static void tell_renamed(const char* from, const char* to) {
  if (step_watcher == NULL) return;
  const char* from_entry = last_part(from);
  const char* to_entry = last_part(to);
  if (is_own_name(to_entry, from_entry, ".quill-old")) tell("set aside", from_entry);
  if (is_own_name(from_entry, to_entry, ".quill-new")) tell("renamed", to_entry);
}

int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list rest;
    va_start(rest, flags);
    mode = va_arg(rest, mode_t);
    va_end(rest);
  }
  if (fails(kOpen)) return -1;
  const int fd = REAL("open", int (*)(const char*, int, ...))(path, flags, mode);
  if (fd >= 0 && !armed) arm_at(path, flags);
  if (fd >= 0 && (flags & O_CREAT) && strstr(last_part(path), ".quill-commit") != NULL) commit_unsynced = 1;
  return fd;
}

// A new file synced is written whole; the folder synced after a commit
// record is made holds it.
int fsync(int fd) {
  if (fails(kFsync)) return -1;
  const int synced = REAL("fsync", int (*)(int))(fd);
  if (synced != 0 || step_watcher == NULL) return synced;
  char entry[512];
  name_of_fd(fd, entry, sizeof entry);
  struct stat info;
  if (is_new_file(entry)) {
    entry[strlen(entry) - strlen(".quill-new")] = '\0';
    tell("written", entry + 1);
  } else if (commit_unsynced && fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    commit_unsynced = 0;
    tell("committed", "");
  }
  return 0;
}

ssize_t write(int fd, const void* bytes, size_t count) {
  static ssize_t (*real_write)(int, const void*, size_t);
  if (real_write == NULL) real_write = REAL("write", ssize_t (*)(int, const void*, size_t));
  if (write_budget == SIZE_MAX) return real_write(fd, bytes, count);
  char entry[512];
  if (!is_new_file(name_of_fd(fd, entry, sizeof entry))) return real_write(fd, bytes, count);
  if (write_budget == 0) {
    errno = write_error;
    return -1;
  }
  const ssize_t written = real_write(fd, bytes, count < write_budget ? count : write_budget);
  if (written > 0) write_budget -= (size_t)written;
  return written;
}

int lstat(const char* restrict path, struct stat* restrict info) {
  if (fails(kLstat)) return -1;
  return REAL("lstat", int (*)(const char*, struct stat*))(path, info);
}

int rename(const char* from, const char* to) {
  if (fails(kRename)) return -1;
  const int renamed = REAL("rename", int (*)(const char*, const char*))(from, to);
  if (renamed == 0) tell_renamed(from, to);
  return renamed;
}

int renameat2(int from_folder, const char* from, int to_folder, const char* to, unsigned int flags) {
  if (fails(kRename)) return -1;
  const int renamed = REAL("renameat2", int (*)(int, const char*, int, const char*, unsigned int))(
      from_folder, from, to_folder, to, flags);
  if (renamed == 0) tell_renamed(from, to);
  return renamed;
}

int unlink(const char* path) {
  if (fails(kUnlink)) return -1;
  return REAL("unlink", int (*)(const char*))(path);
}
