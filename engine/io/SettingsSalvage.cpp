/*
 * Reads key and value pairs directly from the bytes of an SQLite file, without the library. The
 * whole file is loaded, its header and page size are checked, the pages on the free list are
 * collected, and the remaining pages are tried one by one as table leaves. Numbers from a damaged
 * file may be wrong, so they are checked before use, and what does not fit is skipped without a
 * report.
 */
#include "engine/io/SettingsSalvage.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace engine {
namespace {
constexpr size_t kFileHeaderSize = 100;
constexpr uint8_t kTableLeafPage = 0x0D;
constexpr uint32_t kUtf8 = 1;

// Does no bounds check; callers make sure that at + width lies inside.
uint32_t bigEndian(std::string_view bytes, size_t at, size_t width) {
  uint32_t value = 0;
  for (size_t i = 0; i < width; ++i) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

// SQLite's variable-length integer at `at`, moving `at` past it.
std::optional<uint64_t> varint(std::string_view bytes, size_t& at) {
  uint64_t value = 0;
  for (int i = 0; i < 9; ++i) {
    if (at >= bytes.size()) return std::nullopt;
    const auto byte = static_cast<uint8_t>(bytes[at++]);
    // Eight bytes carry 7 bits and the ninth all 8, for 64 in total. A short one, 0x81 0x00, reads
    // as (1 << 7) | 0 = 128.
    if (i == 8) return (value << 8) | byte;
    value = (value << 7) | (byte & 0x7f);
    if ((byte & 0x80) == 0) return value;
  }
  return value;
}

// A record of exactly two text columns.
std::optional<std::pair<std::string, std::string>> textPair(std::string_view record) {
  size_t at = 0;
  const auto headerSize = varint(record, at);
  if (!headerSize || *headerSize > record.size()) return std::nullopt;
  std::vector<uint64_t> types;
  while (at < *headerSize) {
    const auto type = varint(record, at);
    if (!type) return std::nullopt;
    types.push_back(*type);
  }
  if (types.size() != 2) return std::nullopt;
  std::string texts[2];
  size_t body = static_cast<size_t>(*headerSize);
  for (size_t i = 0; i < 2; ++i) {
    // Odd types from 13 up are texts: 23 means (23 - 13) / 2 = 5 bytes. Nulls, numbers and blobs
    // have other codes and drop the record.
    if (types[i] < 13 || types[i] % 2 == 0) return std::nullopt;
    const auto length = static_cast<size_t>((types[i] - 13) / 2);
    if (body + length > record.size()) return std::nullopt;
    texts[i] = std::string(record.substr(body, length));
    body += length;
  }
  return std::pair{std::move(texts[0]), std::move(texts[1])};
}

// Page numbers on the free list: their old contents are no longer rows.
std::set<uint32_t> freePages(std::string_view file, size_t pageSize) {
  std::set<uint32_t> free;
  const size_t pageCount = file.size() / pageSize;
  // A trunk page holds the next trunk's number, a leaf count and the leaf numbers. Stopping at a
  // trunk already seen keeps a looping chain from running for ever.
  for (uint32_t trunk = bigEndian(file, 32, 4); trunk != 0 && trunk <= pageCount && !free.count(trunk);) {
    free.insert(trunk);
    const size_t at = (trunk - 1) * pageSize;
    const uint32_t leaves = bigEndian(file, at + 4, 4);
    for (uint32_t i = 0; i < leaves && 8 + 4 * (i + 1) <= pageSize; ++i) free.insert(bigEndian(file, at + 8 + 4 * i, 4));
    trunk = bigEndian(file, at, 4);
  }
  return free;
}

void readLeafPage(std::string_view page, size_t headerAt, std::map<std::string, std::string>& rows) {
  if (headerAt + 8 > page.size() || static_cast<uint8_t>(page[headerAt]) != kTableLeafPage) return;
  const uint32_t cells = bigEndian(page, headerAt + 3, 2);
  // Larger payloads spill onto overflow pages, which may be gone.
  const size_t mostOnPage = page.size() - 35;
  for (uint32_t i = 0; i < cells; ++i) {
    // Cell pointers take 2 bytes each and count from the start of the page, even on page 1, where
    // the b-tree header sits at 100.
    const size_t pointerAt = headerAt + 8 + 2 * i;
    if (pointerAt + 2 > page.size()) return;
    size_t at = bigEndian(page, pointerAt, 2);
    const auto payloadSize = varint(page, at);
    // The second varint is the rowid, read just to move `at` to the payload, so it must come
    // before the last test.
    if (!payloadSize || !varint(page, at) || *payloadSize > mostOnPage || at + *payloadSize > page.size()) continue;
    // insert keeps a row already there, so the earlier page wins for a repeated key.
    if (auto row = textPair(page.substr(at, static_cast<size_t>(*payloadSize)))) rows.insert(std::move(*row));
  }
}
}  // namespace

std::map<std::string, std::string> salvageLeafRows(const std::string& path) {
  std::map<std::string, std::string> rows;
  std::ifstream in(path, std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string_view bytes = file;
  if (bytes.size() < kFileHeaderSize || bytes.substr(0, 16) != std::string_view("SQLite format 3\0", 16)) return rows;
  const uint32_t sizeField = bigEndian(bytes, 16, 2);
  // Two bytes cannot hold 65536, so the format writes 1 for it.
  const size_t pageSize = sizeField == 1 ? 65536 : sizeField;
  if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0 || bigEndian(bytes, 56, 4) != kUtf8) return rows;
  const std::set<uint32_t> free = freePages(bytes, pageSize);
  // Stops before a last page that is cut short.
  for (uint32_t number = 1; number * pageSize <= bytes.size(); ++number) {
    if (free.count(number)) continue;
    readLeafPage(bytes.substr((number - 1) * pageSize, pageSize), number == 1 ? kFileHeaderSize : 0, rows);
  }
  return rows;
}

}  // namespace engine
