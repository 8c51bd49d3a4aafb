/*
 * Formats the machine's local time as date and time texts, and checks a written moment before
 * making a fixed clock of it. Both ways use the same two layouts, so a FixedClock from clock_at
 * gives texts of the same form as SystemClock.
 */
#include "platform/clock.h"

#include <ctime>

namespace quill {
namespace {

std::string now_as(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return {};
  char text[32];
  const std::size_t length = std::strftime(text, sizeof text, format, &local);
  return std::string(text, length);
}

// The number written in `text` at [at, at + digits), or -1 unless every
// one of them is a digit.
int digits_at(std::string_view text, std::size_t at, std::size_t digits) {
  int value = 0;
  for (std::size_t i = at; i < at + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// The month must be 1 to 12, as it indexes the table. February has 29 days in 2000 but 28 in 1900.
int days_in_month(int month, int year) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

// The length test comes first, so that every fixed position read below exists.
std::optional<FixedClock> clock_at(std::string_view moment) {
  if (moment.size() != 19 || moment[2] != '-' || moment[5] != '-' || moment[10] != ' ' || moment[13] != ':' ||
      moment[16] != ':')
    return std::nullopt;
  const int month = digits_at(moment, 0, 2), day = digits_at(moment, 3, 2), year = digits_at(moment, 6, 4);
  const int hours = digits_at(moment, 11, 2), minutes = digits_at(moment, 14, 2),
            seconds = digits_at(moment, 17, 2);
  // The month is tested before days_in_month uses it. A part that is not all digits arrives as -1
  // and fails its lower bound.
  if (month < 1 || month > 12 || year < 0 || day < 1 || day > days_in_month(month, year) || hours < 0 ||
      hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59)
    return std::nullopt;
  return FixedClock(std::string(moment.substr(0, 10)), std::string(moment.substr(11)));
}

std::string SystemClock::date_text() const { return now_as("%m-%d-%Y"); }

std::string SystemClock::time_text() const { return now_as("%H:%M:%S"); }

}  // namespace quill
