// The one error the data baker reports: a message that already names the
// source file and line, so the build log points straight at the typo.
#pragma once

#include <stdexcept>
#include <string>

namespace bake_data {

class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace bake_data
