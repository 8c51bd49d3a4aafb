#pragma once
// The system date and time as the data file records them.

#include <optional>
#include <string>
#include <string_view>

namespace quill {

class Clock {
 public:
  virtual ~Clock() = default;
  // Two-digit month, dash, two-digit day, dash, four-digit year: 12-20-2026.
  virtual std::string date_text() const = 0;
  // Two-digit hours, colon, minutes, colon, seconds: 05:23:47.
  virtual std::string time_text() const = 0;
};

// The local time of this machine.
class SystemClock final : public Clock {
 public:
  std::string date_text() const override;
  std::string time_text() const override;
};

// A clock that always tells the same moment, for tests and replays that
// must give the same files every time.
class FixedClock final : public Clock {
 public:
  FixedClock(std::string date = "04-30-1993", std::string time = "12:00:00")
      : date_(std::move(date)), time_(std::move(time)) {}
  std::string date_text() const override { return date_; }
  std::string time_text() const override { return time_; }

 private:
  std::string date_;
  std::string time_;
};

// The moment written "MM-DD-YYYY HH:MM:SS" (04-30-1993 12:00:00), a day
// of the calendar and a time of the day; nothing for any other text.
std::optional<FixedClock> clock_at(std::string_view moment);

}  // namespace quill
