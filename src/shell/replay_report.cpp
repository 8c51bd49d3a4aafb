#include "shell/replay_report.h"

#include <algorithm>

#include "model/refund_or_balance.h"
#include "model/tax_return.h"
#include "storage/data_file_reader.h"
#include "text_format/amount_mask.h"
#include "text_mode/visible_text.h"
#include "year/year_parameters.h"

namespace quill {
namespace {

// A file as the program names it, with its drive always written: a name
// without one is on C:.
std::string on_its_drive(std::string_view file) {
  return file.find(':') == std::string_view::npos ? "C:" + std::string(file) : std::string(file);
}

std::string_view stem_of(std::string_view file) { return file.substr(0, file.rfind('.')); }

// The data file first, then the answers, then the text printout, as a
// person lists what belongs to one return.
int rank_of(std::string_view file) {
  const std::string_view extension = file.substr(std::min(file.rfind('.'), file.size()));
  constexpr std::string_view kOrder[] = {".TAX", ".KEYS", ".TXT"};
  return static_cast<int>(std::find(std::begin(kOrder), std::end(kOrder), extension) - std::begin(kOrder));
}

// "A", "A and B", "A, B and C".
std::string listed(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

// The data file a printout is of: its banner's first line names it in the
// columns before the date of saving, which stands at column 37.
std::string printed_file(std::string_view first_line) {
  std::string_view name = first_line.substr(0, 36);
  while (!name.empty() && (name.back() == ' ' || name.back() == '\r')) name.remove_suffix(1);
  return on_its_drive(name);
}

}  // namespace

Saved ReplayReport::NotingDrives::save_files(const std::vector<FileToSave>& files) {
  Saved saved;
  try {
    saved = drives_.save_files(files);
  } catch (const DeviceFailure& failure) {
    report_.failed_save_ = NotDone{files.empty() ? std::string() : on_its_drive(files.front().file), failure.cause};
    throw;
  }
  report_.failed_save_.reset();
  for (const FileToSave& file : files) {
    const bool data_file = rank_of(file.file) == 0;
    const bool untidied = &file == &files.front() && !saved.tidied;
    report_.done_.push_back({Done::Kind::saved, on_its_drive(file.file), data_file ? file.bytes : std::string(),
                             untidied ? saved.cause : std::string()});
  }
  return saved;
}

std::string ReplayReport::NotingDrives::read_file(std::string_view file) {
  std::string bytes = drives_.read_file(file);
  if (rank_of(file) == 0) report_.done_.push_back({Done::Kind::read, on_its_drive(file), bytes, {}});
  return bytes;
}

void ReplayReport::NotingPrinter::start_job() {
  printer_.start_job();
  if (report_.open_job_) report_.dropped_jobs_.push_back(*report_.open_job_);
  report_.open_job_ = NotDone{report_.last_data_file(), {}};
  first_line_.clear();
  first_line_ended_ = false;
}

PrinterFault ReplayReport::NotingPrinter::write(std::string_view bytes) {
  const PrinterFault fault = printer_.write(bytes);
  if (fault != PrinterFault::none && report_.open_job_) report_.open_job_->cause = printer_.fault_cause();
  if (fault == PrinterFault::none && !first_line_ended_) {
    const std::size_t end = bytes.find('\n');
    first_line_ += bytes.substr(0, end);
    first_line_ended_ = end != std::string_view::npos;
    if (first_line_ended_ && report_.open_job_) report_.open_job_->file = printed_file(first_line_);
  }
  return fault;
}

PrinterFault ReplayReport::NotingPrinter::finish_job() {
  const PrinterFault fault = printer_.finish_job();
  if (fault != PrinterFault::none) {
    if (report_.open_job_) report_.open_job_->cause = printer_.fault_cause();
    return fault;
  }
  report_.open_job_.reset();
  report_.done_.push_back({Done::Kind::printed, printed_file(first_line_), {}, {}});
  // A printout given up earlier is done now, if it was of the same return.
  std::erase_if(report_.dropped_jobs_, [&](const NotDone& job) { return job.file == report_.done_.back().file; });
  return fault;
}

std::string ReplayReport::last_data_file() const {
  for (auto done = done_.rbegin(); done != done_.rend(); ++done)
    if (done->kind != Done::Kind::printed && rank_of(done->file) == 0) return done->file;
  return {};
}

std::vector<std::string> ReplayReport::not_done() const {
  const auto told = [](const NotDone& what, std::string_view not_done, std::string_view no_cause) {
    const std::string cause = what.cause.empty() ? std::string(no_cause) : what.cause;
    return visible_text((what.file.empty() ? "the return" : what.file) + " was not " + std::string(not_done) +
                        (cause.empty() ? "" : " (" + cause + ")"));
  };
  std::vector<std::string> lines;
  if (failed_save_) lines.push_back(told(*failed_save_, "saved", ""));
  std::vector<NotDone> jobs = dropped_jobs_;
  if (open_job_) jobs.push_back(*open_job_);
  for (const NotDone& job : jobs) lines.push_back(told(job, "printed", "the keys ran out before it was handed over"));
  return lines;
}

std::string ReplayReport::result_of(const Done& data_file) const {
  const YearParameters year = LoadYearParameters();
  TaxReturn ret;
  if (data_file.bytes.empty() || read_data_file(data_file.bytes, year.version_text, ret).outcome !=
                                     DataFileOutcome::read)
    return {};
  std::string amount = format_amount(year.mask_amount, ret.refund_or_balance);
  amount.erase(0, amount.find_first_not_of(' '));
  return (is_refund(ret) ? ": refund " : ": balance due ") + amount;
}

std::vector<std::string> ReplayReport::lines() const {
  // What belongs to one return: the files of one save (the answers, the
  // data file, a text printout, all of one name), and the printout of it.
  struct OneReturn {
    std::vector<std::string> saved;
    std::string printed;
    const Done* data_file = nullptr;
    std::vector<const Done*> untidied;  // the first file of each save whose tidying was left
  };
  // A return read back (R) and printed from its summary is a return of
  // its own, its result that of the file read.
  std::vector<OneReturn> returns;
  const Done* read_back = nullptr;
  for (const Done& done : done_) {
    if (done.kind == Done::Kind::read) {
      read_back = &done;
      continue;
    }
    OneReturn* last = returns.empty() || read_back != nullptr ? nullptr : &returns.back();
    const bool noted = last != nullptr && std::find(last->saved.begin(), last->saved.end(), done.file) !=
                                              last->saved.end();
    const bool of_last = last != nullptr && last->printed.empty() && !last->saved.empty() &&
                         (done.kind == Done::Kind::printed
                              ? noted
                              : !noted && stem_of(last->saved.front()) == stem_of(done.file));
    if (!of_last) last = &returns.emplace_back();
    if (done.kind == Done::Kind::printed) {
      last->printed = done.file;
      if (last->data_file == nullptr && read_back != nullptr && read_back->file == done.file)
        last->data_file = read_back;
    } else {
      last->saved.push_back(done.file);
      if (rank_of(done.file) == 0) last->data_file = &done;
      if (!done.tidying_left.empty()) last->untidied.push_back(&done);
    }
    read_back = nullptr;
  }

  std::vector<std::string> lines;
  for (OneReturn& one : returns) {
    std::stable_sort(one.saved.begin(), one.saved.end(),
                     [](const std::string& a, const std::string& b) { return rank_of(a) < rank_of(b); });
    std::string line;
    if (!one.saved.empty()) line = "saved " + listed(one.saved);
    if (!one.printed.empty()) line += (line.empty() ? "printed " : ", printed ") + one.printed;
    lines.push_back(line + (one.data_file != nullptr ? result_of(*one.data_file) : std::string()));
    for (const Done* save : one.untidied)
      lines.push_back(visible_text("tidying up after the save of " + save->file + " is left for later (" +
                                   save->tidying_left + ")"));
  }
  return lines;
}

}  // namespace quill
