// Faults at the calls a save makes in its folder once its commit record
// stands (open, fsync, lstat, rename and renameat2 as one, unlink): from
// the moment a commit record ".NAME.quill-commit" is made, the nth call of
// a kind fails with the error chosen, once. Linked into the unit tests,
// which choose the faults with failing_calls_after_commit; put first on
// LD_PRELOAD for the real programs, it takes them from the variable
// QUILL_FAIL_AFTER_COMMIT. Either way they are written as "CALL N ERROR"
// one after another: "unlink 1 EIO", "rename 2 EIO rename 3 ENOSPC".
#undef _FORTIFY_SOURCE
#define _GNU_SOURCE
#include "failing_calls.h"

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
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
  return fd;
}

int fsync(int fd) {
  if (fails(kFsync)) return -1;
  return REAL("fsync", int (*)(int))(fd);
}

int lstat(const char* restrict path, struct stat* restrict info) {
  if (fails(kLstat)) return -1;
  return REAL("lstat", int (*)(const char*, struct stat*))(path, info);
}

int rename(const char* from, const char* to) {
  if (fails(kRename)) return -1;
  return REAL("rename", int (*)(const char*, const char*))(from, to);
}

int renameat2(int from_folder, const char* from, int to_folder, const char* to, unsigned int flags) {
  if (fails(kRename)) return -1;
  return REAL("renameat2", int (*)(int, const char*, int, const char*, unsigned int))(from_folder, from, to_folder,
                                                                                     to, flags);
}

int unlink(const char* path) {
  if (fails(kUnlink)) return -1;
  return REAL("unlink", int (*)(const char*))(path);
}
