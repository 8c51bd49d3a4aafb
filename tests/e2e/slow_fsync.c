// A stand-in for fsync that notes each call in the file QUILL_FSYNC_LOG
// and takes its time, so that an end-to-end test can kill a save half-way
// at a chosen step: put first on LD_PRELOAD.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

int fsync(int fd) {
  static int (*real)(int);
  if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
  const char* log = getenv("QUILL_FSYNC_LOG");
  if (log) {
    const int out = open(log, O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (out >= 0) {
      (void)!write(out, "fsync\n", 6);
      close(out);
    }
  }
  usleep(400000);
  return real(fd);
}
