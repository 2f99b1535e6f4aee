#include "engine/base/SmallBlockPool.h"

#include <algorithm>
#include <new>

namespace engine {
namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

// Zero bytes still take a block of their own.
size_t sizeIndex(size_t bytes) { return std::max<size_t>(1, (bytes + SmallBlockPool::kGrain - 1) / SmallBlockPool::kGrain); }
}  // namespace

void* SmallBlockPool::allocate(size_t bytes) {
  if (!kPooled || bytes > kLargest) return ::operator new(bytes);
  const size_t index = sizeIndex(bytes);
  std::lock_guard<std::mutex> hold(lock_);
  SizeClass& size = sizes_[index];
  if (FreeBlock* block = size.free) {
    size.free = block->next;
    return block;
  }
  const size_t blockBytes = index * kGrain;
  if (size.slabLeft < blockBytes) {
    // The rest of the old slab is too small for this size and stays unused.
    size.slab = static_cast<char*>(::operator new(kSlabBytes));
    size.slabLeft = kSlabBytes;
  }
  void* block = size.slab;
  size.slab += blockBytes;
  size.slabLeft -= blockBytes;
  return block;
}

void SmallBlockPool::release(void* block, size_t bytes) {
  if (!block) return;
  if (!kPooled || bytes > kLargest) {
    ::operator delete(block);
    return;
  }
  std::lock_guard<std::mutex> hold(lock_);
  SizeClass& size = sizes_[sizeIndex(bytes)];
  size.free = new (block) FreeBlock{size.free};
}

}  // namespace engine
