/*
 * Moves whole files in and out in binary mode, so line endings and zero bytes pass unchanged. The
 * text and byte versions share one reader and one writer, and two string checks serve file names.
 */
#include "tools/bake/Files.h"

#include "tools/bake/BakeError.h"

#include <fstream>
#include <iterator>
#include <thread>

namespace bake {

std::string readText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw BakeError(path.string() + ": cannot read");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<uint8_t> readBytes(const std::filesystem::path& path) {
  std::string text = readText(path);
  return {text.begin(), text.end()};
}

void writeBytes(const std::filesystem::path& path, const void* data, size_t size) {
  std::filesystem::create_directories(path.parent_path());
  // The temporary lies in the target's own folder, so the rename stays within one file system. The
  // thread id in its name keeps two threads writing the same target from sharing a temporary.
  auto temp = path;
  temp += ".tmp" + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
  {
    // The inner block closes the stream, and so empties its buffer, before the file is renamed.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) throw BakeError(path.string() + ": cannot write");
  }
  std::filesystem::rename(temp, path);
}

void writeText(const std::filesystem::path& path, std::string_view text) {
  writeBytes(path, text.data(), text.size());
}

bool endsWith(std::string_view text, std::string_view tail) {
  // The size test comes first because the subtraction would wrap around for a tail longer than the
  // text.
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

bool isSafeAssetName(std::string_view name) {
  // With slashes refused below, this leading-dot test also rules out "..", while a name such as
  // "a..b" passes.
  if (name.empty() || name.front() == '.') return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '.' || c == '@' || c == '-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace bake
