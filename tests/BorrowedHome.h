// Points HOME and the XDG base folders at a folder of the test's own while it
// lives, so nothing a test runs (the desktop share copies into the pictures
// folder) writes into the real home; puts the old values back afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quillop {

class BorrowedHome {
 public:
  explicit BorrowedHome(const std::filesystem::path& home) {
    borrow("HOME", home);
    borrow("XDG_CONFIG_HOME", home / ".config");
    borrow("XDG_DATA_HOME", home / ".local" / "share");
  }
  ~BorrowedHome() {
    for (const auto& [name, before] : kept_) {
      if (before) {
        ::setenv(name.c_str(), before->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
  }
  BorrowedHome(const BorrowedHome&) = delete;
  BorrowedHome& operator=(const BorrowedHome&) = delete;

 private:
  void borrow(const std::string& name, const std::filesystem::path& value) {
    const char* before = std::getenv(name.c_str());
    kept_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
    ::setenv(name.c_str(), value.c_str(), 1);
  }

  std::vector<std::pair<std::string, std::optional<std::string>>> kept_;
};

}  // namespace quillop
