#include "engine/core/log.h"

#include <utility>

namespace engine {
namespace {

LogCapture::Sink& CurrentSink() {
  static LogCapture::Sink sink = PrintLogLine;
  return sink;
}

}  // namespace

void Log(LogLevel level, std::string_view line) { CurrentSink()(level, line); }

void PrintLogLine(LogLevel level, std::string_view line) {
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "fault: "};
  // Not fmt::print, which throws when standard error is on the disk that just filled up.
  std::fprintf(stderr, "%s%.*s\n", kPrefixes[int(level)], int(line.size()), line.data());
}

LogCapture::LogCapture(Sink sink) : previous_(std::exchange(CurrentSink(), std::move(sink))) {}

LogCapture::~LogCapture() { CurrentSink() = std::move(previous_); }

}  // namespace engine
