# Fails when the library refers to the C library's random generators (the
# 48-bit family, rand, random) anywhere but the one object file allowed to
# draw, and then only to lrand48 and its seed, srand48. Without ALLOWED_OBJECT
# nothing may draw or seed.
execute_process(COMMAND nm -A -u ${LIBRARY} OUTPUT_VARIABLE undefined RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${undefined}")
set(found "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES " U ([a-z_]*rand48[a-z_]*|s?rand|s?random|rand_r|random_r|srandom_r)$")
    continue()
  endif()
  set(symbol "${CMAKE_MATCH_1}")
  if(DEFINED ALLOWED_OBJECT AND symbol MATCHES "^(lrand48|srand48)$" AND line MATCHES ":${ALLOWED_OBJECT}:")
    continue()
  endif()
  list(APPEND found "${line}")
endforeach()
if(found)
  message(FATAL_ERROR "${LIBRARY} draws outside the game's one stream:\n${found}")
endif()
message(STATUS "no stray random draws in ${LIBRARY}")
