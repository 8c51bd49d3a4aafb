#pragma once
// The devices of the machine that the program's steps reach through the
// session.

#include "platform/clock.h"
#include "platform/command_shell.h"
#include "platform/drives.h"
#include "platform/printer.h"
#include "platform/terminal.h"

namespace quill {

struct Platform {
  Terminal& terminal;
  Clock& clock;
  CommandShell& shell;
  Printer& printer;
  Drives& drives;
};

}  // namespace quill
