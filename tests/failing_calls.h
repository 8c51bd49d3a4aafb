#pragma once
// Faults at the calls a save makes once its commit record stands
// (failing_calls.c): "CALL N ERROR" one after another, such as
// "unlink 1 EIO" or "rename 2 EIO rename 3 EIO", counted from the next
// commit record made; "" for none. Returns how many faults it read.

#ifdef __cplusplus
extern "C" {
#endif

int failing_calls_after_commit(const char* faults);
// How many of the calls have failed since the faults were chosen.
int failing_calls_failed(void);

#ifdef __cplusplus
}
#endif
