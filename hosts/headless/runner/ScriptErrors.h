// The two ways a script stops early: a check that did not hold (exit status
// 1) and a script that cannot run as written (exit status 2).
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace headless {

// A failed `expect`; the message says what was found instead.
class ExpectFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An unknown command, a bad argument, or a command that cannot be carried out.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A message with each of its lines cut to a readable length, so a huge
// script line or word is not echoed whole.
std::string cutForMessage(std::string_view text);

enum ExitStatus : int { kPassed = 0, kExpectFailed = 1, kScriptError = 2 };

}  // namespace headless
