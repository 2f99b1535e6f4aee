// Waits for a file prefetched into the texture cache to join it: adopts the
// decoded files once a "frame" until the name is cached (the decode thread
// takes a moment), for at most five seconds.
#pragma once

#include <chrono>
#include <string>
#include <thread>

#include "engine/render/TextureCache.h"

namespace engine::testing {

inline RefPtr<Texture> adoptedSoon(const std::string& name) {
  TextureCache& cache = TextureCache::shared();
  for (int frame = 0; frame < 5000 && !cache.textureForKey(name); ++frame) {
    cache.adoptPrefetched();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return cache.textureForKey(name);
}

}  // namespace engine::testing
