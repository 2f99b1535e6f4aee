# Strict IEEE arithmetic matters to the game's frame counts: never let the
# compiler contract or reassociate float maths.
add_library(quillop_options INTERFACE)
target_compile_options(quillop_options INTERFACE
  -Wall -Wextra -Wpedantic
  -fno-fast-math -ffp-contract=off
  $<$<BOOL:${QUILLOP_WERROR}>:-Werror>)
