#pragma once
// The operating system's command interpreter, started interactively for the
// menu's J choice.

namespace quill {

class CommandShell {
 public:
  virtual ~CommandShell() = default;
  // Run the interpreter with no command and wait until the user leaves it.
  virtual void run_interactive() = 0;
};

// The user's own shell: $SHELL when it names an absolute path, otherwise
// /bin/sh. It is executed directly, never through another shell's command
// line, so nothing in the environment can add words to it.
class SystemShell final : public CommandShell {
 public:
  void run_interactive() override;
};

// The shell of a program no person sits at (answers run again in memory,
// a replay): J there runs nothing, and the program goes on at once.
class NoShell final : public CommandShell {
 public:
  void run_interactive() override {}
};

}  // namespace quill
