// The words after a command's name, read as text or numbers. Numbers use '.'
// as the decimal point whatever the locale; anything that is not a whole
// number in the C syntax is a script error naming the command.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace headless {

class CommandArgs {
 public:
  CommandArgs(std::string command, std::vector<std::string> words)
      : command_(std::move(command)), words_(std::move(words)) {}

  const std::string& command() const { return command_; }
  size_t size() const { return words_.size(); }
  const std::string& text(size_t i) const { return words_.at(i); }
  double number(size_t i) const;
  long long integer(size_t i) const;
  // A number that must not be negative.
  double amount(size_t i) const;
  // Words i and i + 1 as a design point.
  engine::Vec2 point(size_t i) const;

 private:
  [[noreturn]] void refuse(size_t i, const char* expected) const;

  std::string command_;
  std::vector<std::string> words_;
};

}  // namespace headless
