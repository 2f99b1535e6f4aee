// The mark a stopped bomb earns: the less is left on its clock, the better.
#pragma once

namespace quillop {

enum class BombGrade { Perfect, Great, Good, Okay };

constexpr BombGrade bombGradeFor(int msLeft) {
  if (msLeft <= 200) return BombGrade::Perfect;
  if (msLeft <= 300) return BombGrade::Great;
  if (msLeft <= 400) return BombGrade::Good;
  return BombGrade::Okay;
}

}  // namespace quillop
