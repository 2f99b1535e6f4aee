// The settings store opened on a file of any content: it either reads the
// file or sets it aside and starts fresh, and in both cases a value set
// afterwards reads back.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "FuzzSilence.h"
#include "engine/io/SettingsStore.h"

namespace {
// One folder for the whole run, removed when the fuzzer exits; in memory where
// the system has a RAM disk, since the store syncs every commit to its file.
std::filesystem::path scratchParent() {
  std::error_code ec;
  const std::filesystem::path ram = "/dev/shm";
  if (std::filesystem::is_directory(ram, ec) && access(ram.c_str(), W_OK) == 0) return ram;
  return std::filesystem::temp_directory_path();
}

struct ScratchFolder {
  ScratchFolder() {
    std::string pattern = (scratchParent() / "quillop-fuzz-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

const std::filesystem::path& scratchFolder() {
  static const ScratchFolder folder;
  return folder.path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::fuzzing::silenceLog();
  const auto& folder = scratchFolder();
  const auto file = folder / "settings.sqlite";
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                static_cast<std::streamsize>(size));
  {
    engine::SettingsStore store(file.string());
    (void)store.getString("Y29pbl9jb3VudA==");
    (void)store.getInteger("soundSwitch");
    store.setString("Y29pbl9jb3VudA==", "MTIz");
    if (store.getString("Y29pbl9jb3VudA==") != "MTIz") abort();
  }
  for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove(entry.path());
  return 0;
}
