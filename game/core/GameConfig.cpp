/*
 * Settles the ad publisher id on the first call of adPublisherId and keeps it, so a later change
 * of the environment variable has no effect.
 */
#include "game/core/GameConfig.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Log.h"

namespace quillop {
namespace {
constexpr const char* kDefaultPublisherId = "a1526f0e9c3b7d4";

std::string publisherIdFromEnvironment() {
  const char* value = std::getenv("QUILLOP_AD_PUBLISHER_ID");
  // Unset and empty both mean the default without a log line; only a malformed value is logged.
  if (!value || !*value) return kDefaultPublisherId;
  if (isValidPublisherId(value)) return value;
  engine::log("QUILLOP_AD_PUBLISHER_ID is not 15 lowercase letters and digits; using the default");
  return kDefaultPublisherId;
}
}  // namespace

bool isValidPublisherId(const std::string& id) {
  return id.size() == 15 && std::all_of(id.begin(), id.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
         });
}

const std::string& adPublisherId() {
  static const std::string id = publisherIdFromEnvironment();
  return id;
}

}  // namespace quillop
