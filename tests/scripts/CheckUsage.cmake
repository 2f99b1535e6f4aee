# The headless program's usage: asked for, it goes to standard output with
# status 0; after a wrong command line, to standard error with status 2.
# -DHEADLESS=program
function(expect_usage status stream)
  execute_process(COMMAND ${HEADLESS} ${ARGN} RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(stream STREQUAL "stdout")
    set(usage "${out}")
    set(other "${err}")
  else()
    set(usage "${err}")
    set(other "${out}")
  endif()
  if(NOT got EQUAL status OR NOT usage MATCHES "^usage: quillop-headless " OR NOT other STREQUAL "")
    message(FATAL_ERROR "quillop-headless ${ARGN}: wanted status ${status} and the usage on ${stream}, got "
                        "status ${got}\nstandard output:\n${out}\nstandard error:\n${err}")
  endif()
endfunction()

expect_usage(0 stdout --help)
expect_usage(0 stdout -h)
expect_usage(2 stderr)
expect_usage(2 stderr --bogus script.qs)
expect_usage(2 stderr --data-dir)
