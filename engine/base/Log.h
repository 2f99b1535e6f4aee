// The engine's log: printf-style formatting in the C locale. By default lines
// go to standard error; tests install a sink to capture them.
#pragma once

#include <functional>
#include <string>

namespace engine {

using LogSink = std::function<void(const std::string& line)>;

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Detail for debugging (frame names looked up, ...): goes to an installed
// sink, and to standard error only when QUILLOP_DEBUG_LOG is set.
void debugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces the sink and returns the previous one (an empty sink restores stderr).
LogSink setLogSink(LogSink sink);

}  // namespace engine
