// The log, and faults: mistakes in game code or content that end one callback instead of the game.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { kInfo, kWarning, kError, kFault };

void Log(LogLevel level, std::string_view line);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::kInfo, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::kWarning, fmt::vformat(format, fmt::make_format_args(args...)));
}
/// Something went wrong that the game is prepared for. It is no fault and fails no test.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::kError, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Thrown by an empty Ref, a missing child or a bad table. The engine catches it (and any other exception, such as
/// that of `at()`) at the edge of the running callback, reports it and goes on.
class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reports a fault without ending the running callback.
inline void ReportFault(std::string_view what) { Log(LogLevel::kFault, what); }

/// Receives the log instead of standard error for as long as it lives.
class LogCapture {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  explicit LogCapture(Sink sink);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

 private:
  Sink previous_;
};

/// Writes a line to standard error, as the log does when nothing captures it.
void PrintLogLine(LogLevel level, std::string_view line);

}  // namespace engine
