// The pool's blocks, of every size class and past the largest, never overlap
// while they live, whether they come from a fresh slab, across the end of
// one, or back from the free list; and they are aligned for any member.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/base/SmallBlockPool.h"

namespace engine {
namespace {

struct Block {
  unsigned char* bytes;
  size_t size;
  unsigned char mark;
};

// Fills the block with its own mark, so another block laid over it shows.
Block take(SmallBlockPool& pool, size_t size, unsigned char mark) {
  auto* bytes = static_cast<unsigned char*>(pool.allocate(size));
  std::memset(bytes, mark, size);
  return {bytes, size, mark};
}

void expectIntact(const std::vector<Block>& blocks) {
  for (const Block& b : blocks) {
    for (size_t i = 0; i < b.size; ++i) {
      ASSERT_EQ(b.bytes[i], b.mark) << "block of " << b.size << " bytes, byte " << i;
    }
  }
}

class SmallBlockPoolTest : public ::testing::TestWithParam<size_t> {};

TEST_P(SmallBlockPoolTest, BlocksStayApartAcrossSlabsAndReuse) {
  SmallBlockPool pool;
  const size_t size = GetParam();
  // Enough blocks to run through several slabs at every pooled size.
  const size_t count = 3 * 64 * 1024 / std::max<size_t>(size, 16) + 3;
  std::vector<Block> blocks;
  for (size_t i = 0; i < count; ++i) {
    blocks.push_back(take(pool, size, static_cast<unsigned char>(i % 251 + 1)));
    ASSERT_EQ(reinterpret_cast<uintptr_t>(blocks.back().bytes) % SmallBlockPool::kGrain, 0u);
  }
  expectIntact(blocks);

  // Every other block goes back and comes out again with new marks.
  for (size_t i = 0; i < blocks.size(); i += 2) pool.release(blocks[i].bytes, size);
  for (size_t i = 0; i < blocks.size(); i += 2) blocks[i] = take(pool, size, static_cast<unsigned char>(252 + i % 3));
  expectIntact(blocks);

  for (const Block& b : blocks) pool.release(b.bytes, b.size);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SmallBlockPoolTest,
                         ::testing::Values(0, 1, 15, 16, 17, 40, 100, SmallBlockPool::kLargest,
                                           SmallBlockPool::kLargest + 1, 4000));

TEST(SmallBlockPool, SizesSharingNoClassStayApart) {
  SmallBlockPool pool;
  std::vector<Block> blocks;
  for (size_t i = 0; i < 2000; ++i) {
    const size_t size = 1 + (i * 37) % (SmallBlockPool::kLargest + 40);
    blocks.push_back(take(pool, size, static_cast<unsigned char>(i % 255 + 1)));
  }
  expectIntact(blocks);
  for (const Block& b : blocks) pool.release(b.bytes, b.size);
}

}  // namespace
}  // namespace engine
