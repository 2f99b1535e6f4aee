#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

#include "engine/base/Format.h"

namespace engine {
namespace {
LogSink& currentSink() {
  static LogSink sink;
  return sink;
}
}  // namespace

void log(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string line = formatV(fmt, args);
  va_end(args);
  if (currentSink()) {
    currentSink()(line);
  } else {
    std::fprintf(stderr, "quillop: %s\n", line.c_str());
  }
}

LogSink setLogSink(LogSink sink) { return std::exchange(currentSink(), std::move(sink)); }

}  // namespace engine
