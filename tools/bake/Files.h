// Small file helpers: whole-file reads, writes that never leave a half-written
// output behind, and the check that keeps catalogue names inside the asset root.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

std::string readText(const std::filesystem::path& path);
std::vector<uint8_t> readBytes(const std::filesystem::path& path);
// Writes to a temporary beside the target, then renames it into place.
void writeBytes(const std::filesystem::path& path, const void* data, size_t size);
void writeText(const std::filesystem::path& path, std::string_view text);

// True for names made only of letters, digits and "_.@-", not starting with
// a dot: such a name cannot leave the folder it is joined to.
bool isSafeAssetName(std::string_view name);

bool endsWith(std::string_view text, std::string_view tail);

}  // namespace bake
