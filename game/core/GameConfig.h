// The game's few settings that are not saved data. Each has one default here;
// the environment may override it.
#pragma once

#include <string>

namespace quillop {

// The ad network's publisher identifier: 15 lowercase letters and digits.
// QUILLOP_AD_PUBLISHER_ID overrides the default when it has that shape.
const std::string& adPublisherId();

// True for 15 characters of a-z and 0-9.
bool isValidPublisherId(const std::string& id);

}  // namespace quillop
