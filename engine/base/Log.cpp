/*
 * Turns each message into one line of text and passes it to the installed sink, or to standard
 * error when there is none.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/base/Format.h"

namespace engine {
namespace {
LogSink& currentSink() {
  static LogSink sink;
  return sink;
}

void write(const std::string& line) {
  if (currentSink()) {
    currentSink()(line);
  } else {
    std::fprintf(stderr, "quillop: %s\n", line.c_str());
  }
}

bool debugWanted() {
  // Read once, on first use; later changes to the environment have no effect.
  static const bool wanted = std::getenv("QUILLOP_DEBUG_LOG") != nullptr;
  return wanted;
}
}  // namespace

void log(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  write(formatV(fmt, args));
  va_end(args);
}

void debugLog(const char* fmt, ...) {
  // Returns before formatting, so unwanted detail costs little.
  if (!currentSink() && !debugWanted()) return;
  va_list args;
  va_start(args, fmt);
  write(formatV(fmt, args));
  va_end(args);
}

LogSink setLogSink(LogSink sink) { return std::exchange(currentSink(), std::move(sink)); }

}  // namespace engine
