// Fuzz targets feed the readers garbage on purpose; their log lines would
// only slow the run down.
#pragma once

#include "engine/base/Log.h"

namespace engine::fuzzing {

inline void silenceLog() {
  static const bool silenced = [] {
    setLogSink([](const std::string&) {});
    return true;
  }();
  (void)silenced;
}

}  // namespace engine::fuzzing
