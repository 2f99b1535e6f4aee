// Saved counters read and written as whole numbers ("%d" text; "" reads 0).
#pragma once

#include <string>

#include "engine/base/Format.h"
#include "engine/base/NumberText.h"
#include "game/core/Common.h"

namespace quillop {

inline int getIntByKey(const std::string& key) { return engine::parseLeadingInt(Common::getDataByKey(key)); }

inline void saveIntByKey(const std::string& key, int value) {
  Common::saveDataByKeyValue(key, engine::format("%d", value));
}

}  // namespace quillop
