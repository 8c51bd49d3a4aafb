#include "answers_notation/answers_script.h"

#include <cstdio>

#include "answers_notation/key_script.h"

namespace quill {
namespace {

bool is_blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// The typed line in script notation, as it will be read back.
std::string written_line(const Answer& answer, BlankAmount blank) {
  if (is_blank(answer.line)) return answer.amount && blank == BlankAmount::zero ? "0" : "";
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

// The header lines that tie the answers to their save, read back by
// read_answers_stamp.
constexpr std::string_view kSavedAsLead = "<# QUILL: the answers given for the return saved as ";
constexpr std::string_view kSavedLead = "Saved ";
constexpr std::string_view kCrcLead = "; the data file's CRC-32 is ";

std::string crc_text(std::uint32_t crc);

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
  if (!notes.stamp.date.empty()) {
    out += script_comment(std::string(kSavedLead) + notes.stamp.date + " " + notes.stamp.time + std::string(kCrcLead) +
                          crc_text(notes.stamp.data_crc) + ".");
    out += "\n";
  }
}

std::string crc_text(std::uint32_t crc) {
  char text[9];
  std::snprintf(text, sizeof text, "%08X", crc);
  return text;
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

std::string journal_header() {
  return script_comment("QUILL: the answers of a return not saved yet, kept as they are given, so that") + "\n" +
         script_comment("QUILL can take the return up again when it next starts in this folder.") + "\n";
}

bool begins_as_journal(std::string_view content) {
  const std::string header = journal_header();
  return content.starts_with(std::string_view(header).substr(0, header.find('\n') + 1));
}

std::string start_up_keys_written(int keys) {
  if (keys <= 0) return {};
  std::string out;
  for (int i = 0; i < keys; ++i) out += written_key(Key::character(U' '));
  return out + script_comment("the introduction pages, one key each");
}

std::string answer_written(const Answer& answer, bool after_key, BlankAmount blank) {
  if (answer.kind == Answer::Kind::key) return written_key(answer.key) + script_comment(answer.asked);
  const std::string line = written_line(answer, blank);
  // An empty line alone would be no Enter: the empty line below the
  // comment is the answer.
  if (line.empty() && !after_key) return script_comment(answer.asked) + "\n\n";
  return line + script_comment(answer.asked) + "\n";
}

std::string answers_body(const PassAnswers& answers) {
  std::string out = start_up_keys_written(answers.start_up_keys);
  bool after_key = !out.empty();
  for (const Answer& answer : answers.answers) {
    out += answer_written(answer, after_key);
    after_key = answer.kind == Answer::Kind::key;
  }
  return out;
}

std::string answers_script(const PassAnswers& answers, const AnswersFileNotes& notes) {
  std::string out;
  header(out, notes);
  out += answers_body(answers);
  if (notes.printer_prompt_follows)
    out += written_key(Key::character(U' ')) + script_comment("any key at the printer prompt");
  return out;
}

std::optional<AnswersStamp> read_answers_stamp(std::string_view script) {
  AnswersStamp stamp;
  bool stamped = false;
  // The header: the comment lines the file begins with.
  while (script.starts_with("<#")) {
    const std::size_t end = script.find('\n');
    std::string_view line = script.substr(0, end);
    script = end == std::string_view::npos ? std::string_view{} : script.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.starts_with(kSavedAsLead) && line.ends_with(".>")) {
      line.remove_prefix(kSavedAsLead.size());
      stamp.saved_as = line.substr(0, line.size() - 2);
      continue;
    }
    // <# Saved 04-30-1993 12:00:00; the data file's CRC-32 is 1A2B3C4D.>
    const std::string lead = "<# " + std::string(kSavedLead);
    const std::size_t crc_at = line.find(kCrcLead);
    if (!line.starts_with(lead) || crc_at == std::string_view::npos || !line.ends_with(".>")) continue;
    const std::string_view moment = line.substr(lead.size(), crc_at - lead.size());
    const std::string_view crc = line.substr(crc_at + kCrcLead.size(), line.size() - 2 - crc_at - kCrcLead.size());
    const std::size_t blank = moment.find(' ');
    if (blank == std::string_view::npos || crc.size() != 8 ||
        crc.find_first_not_of("0123456789ABCDEF") != std::string_view::npos)
      continue;
    stamp.date = moment.substr(0, blank);
    stamp.time = moment.substr(blank + 1);
    stamp.data_crc = static_cast<std::uint32_t>(std::stoul(std::string(crc), nullptr, 16));
    stamped = true;
  }
  if (!stamped || stamp.saved_as.empty()) return std::nullopt;
  return stamp;
}

}  // namespace quill
