// Hints that memory will be read soon, for walks over many heap blocks whose
// loads would otherwise wait on one cache miss after another.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

inline constexpr size_t kCacheLine = 64;

// The cache lines of `bytes` from `p`. Only a hint: nothing is read, so the
// range may run past the end of an object.
inline void prefetchLines(const void* p, size_t bytes) {
  const auto start = reinterpret_cast<uintptr_t>(p);
  for (size_t offset = 0; offset < bytes; offset += kCacheLine) {
    __builtin_prefetch(reinterpret_cast<const void*>(start + offset));
  }
}

}  // namespace engine
