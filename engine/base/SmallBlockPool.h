// Small blocks carved in the order they are asked for from large slabs, one
// free list per size. Objects made together and walked together then lie
// together in memory, so a walk over thousands of them streams through the
// cache instead of waiting on a miss at each one, as it does when they are
// scattered among everything else on the heap. Freed blocks are kept for
// the next object of their size, never given back. Under AddressSanitizer
// every block comes from the heap, so that use after free is still caught.
#pragma once

#include <array>
#include <cstddef>
#include <mutex>

namespace engine {

class SmallBlockPool {
 public:
  // Blocks are multiples of this, and aligned to it.
  static constexpr size_t kGrain = 16;
  // Larger requests go to the heap.
  static constexpr size_t kLargest = 256;

  void* allocate(size_t bytes);
  // `bytes` as given to allocate.
  void release(void* block, size_t bytes);

 private:
  static constexpr size_t kSlabBytes = 64 * 1024;
  static constexpr size_t kSizes = kLargest / kGrain + 1;

  struct FreeBlock {
    FreeBlock* next;
  };
  struct SizeClass {
    FreeBlock* free = nullptr;
    char* slab = nullptr;
    size_t slabLeft = 0;
  };

  std::mutex lock_;
  std::array<SizeClass, kSizes> sizes_{};
};

}  // namespace engine
