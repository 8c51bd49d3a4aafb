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

}  // namespace

std::string SystemClock::date_text() const { return now_as("%m-%d-%Y"); }

std::string SystemClock::time_text() const { return now_as("%H:%M:%S"); }

}  // namespace quill
