// The grade letter of an arcade run: the integer average of the ranks of the
// levels that have a result in the run.
#pragma once

#include <string>

namespace quillop {

// 0 "S", 1 "A" ... 5 "E", anything else "F".
std::string gradeLetter(int rank);

// "F" while no level has a result.
std::string averageGradeOfRun();

}  // namespace quillop
