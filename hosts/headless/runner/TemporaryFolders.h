// The temporary data folders of the script runs in this process. Each is
// removed when its run ends, and also when the process is stopped by a
// signal (Ctrl-C, a test's timeout, a crash), so no failed run leaves its
// folder behind.
#pragma once

#include <filesystem>

namespace headless {

// A new empty folder under the system's temporary folder; throws ScriptError
// when none can be made.
std::filesystem::path makeTemporaryFolder();
void removeTemporaryFolder(const std::filesystem::path& folder);

}  // namespace headless
