// A stand-in for fsync and rename (renameat2 as a rename too) that notes
// each call ("fsync" or "rename", a line each) in the file QUILL_FSYNC_LOG
// and takes its time before making it, so that an end-to-end test can kill
// a save held at a chosen step: put first on LD_PRELOAD.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static void note_and_wait(const char* call) {
  const char* log = getenv("QUILL_FSYNC_LOG");
  if (log) {
    const int out = open(log, O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (out >= 0) {
      (void)!write(out, call, strlen(call));
      (void)!write(out, "\n", 1);
      close(out);
    }
  }
  usleep(400000);
}

int fsync(int fd) {
  static int (*real)(int);
  if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
  note_and_wait("fsync");
  return real(fd);
}

int renameat2(int from_folder, const char* from, int to_folder, const char* to, unsigned int flags) {
  static int (*real)(int, const char*, int, const char*, unsigned int);
  if (!real) real = (int (*)(int, const char*, int, const char*, unsigned int))dlsym(RTLD_NEXT, "renameat2");
  note_and_wait("rename");
  return real(from_folder, from, to_folder, to, flags);
}

int rename(const char* from, const char* to) {
  static int (*real)(const char*, const char*);
  if (!real) real = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
  note_and_wait("rename");
  return real(from, to);
}
