// The one exception type of the baker: its message names the source or output
// file at fault, so a failed bake says what to fix.
#pragma once

#include <stdexcept>

namespace bake {

class BakeError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

}  // namespace bake
