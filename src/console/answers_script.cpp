#include "console/answers_script.h"

#include "platform/key_script.h"

namespace quill {
namespace {

bool is_blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// The typed line in script notation, as it will be read back.
std::string written_line(const Answer& answer) {
  if (is_blank(answer.line)) return answer.amount ? "0" : "";
  std::string out;
  for (char ch : answer.line) {
    if (ch == '<') {
      out += "<lt>";
    } else {
      out += ch;
    }
  }
  return out;
}

// The key in script notation, as it will be read back.
std::string written_key(const Key& key) { return describe_step({ScriptStep::Kind::key, key, {}}); }

// The file's name as a shell command line needs it: quoted when it holds
// anything but letters, digits and . _ - / (a typed name may hold blanks).
// The line stands in a comment, which cannot hold "<" or ">"; a name with
// them is spelt out by printf with the two as octal escapes, so that the
// command still names the file itself.
std::string shell_word(std::string_view name) {
  const bool plain = !name.empty() && name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                                             "0123456789._-/") == std::string_view::npos;
  if (plain) return std::string(name);
  const bool spelt_out = name.find_first_of("<>") != std::string_view::npos;
  std::string out = spelt_out ? "\"$(printf '" : "'";
  for (char ch : name) {
    if (ch == '\'') {
      out += "'\\''";
    } else if (spelt_out && ch == '<') {
      out += "\\074";
    } else if (spelt_out && ch == '>') {
      out += "\\076";
    } else if (spelt_out && (ch == '%' || ch == '\\')) {
      out += std::string(2, ch);  // printf's own escapes: %% and \\ stand for themselves
    } else {
      out += ch;
    }
  }
  return out + (spelt_out ? "')\"" : "'");
}

void header(std::string& out, const AnswersFileNotes& notes) {
  out += script_comment("QUILL: the answers given for the return saved as " + std::string(notes.saved_as) + ".");
  out += "\n";
  for (std::string_view line : {
           "Each typed answer stands on a line of its own, with the row it answered;",
           "single keys (Y or N, a menu letter, any key) take no Enter and stand in",
           "front of the next answer. Correct an answer in any editor, then run, in",
           "the folder QUILL was started in,",
       }) {
    out += script_comment(line);
    out += "\n";
  }
  out += script_comment("    quill-replay " + shell_word(notes.run_as));
  out += "\n";
  out += script_comment("to compute the return again and save it again under the same name.");
  out += "\n";
}

}  // namespace

std::string script_comment(std::string_view text) {
  std::string out = "<#";
  if (!text.empty()) out += ' ';
  for (char ch : text) {
    if (ch == '<') {
      out += "‹";
    } else if (ch == '>') {
      out += "›";
    } else {
      out += ch;
    }
  }
  return out + ">";
}

std::string answers_script(const AnswerRecorder& answers, const AnswersFileNotes& notes) {
  std::string out;
  header(out, notes);

  // The single keys since the last typed line, waiting for its line.
  std::string pending;
  if (answers.start_up_keys() > 0) {
    for (int i = 0; i < answers.start_up_keys(); ++i) pending += written_key(Key::character(U' '));
    pending += script_comment("the introduction pages, one key each");
  }
  for (const Answer& answer : answers.answers()) {
    if (answer.kind == Answer::Kind::key) {
      pending += written_key(answer.key) + script_comment(answer.asked);
      continue;
    }
    const std::string line = written_line(answer);
    if (line.empty() && pending.empty()) {
      out += script_comment(answer.asked) + "\n\n";  // the empty line is the answer
    } else {
      out += pending + line + script_comment(answer.asked) + "\n";
    }
    pending.clear();
  }
  if (notes.printer_prompt_follows)
    pending += written_key(Key::character(U' ')) + script_comment("any key at the printer prompt");
  return out + pending;
}

}  // namespace quill
