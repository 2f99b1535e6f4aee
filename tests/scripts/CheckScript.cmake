# Runs quillop-headless on one script and checks its exit status and output.
# -DHEADLESS=program -DSCRIPT=file -DSTATUS=n -DOUTPUT=regex [-DSTDIN=1] [-DDEMO=1]
if(DEMO)
  set(flags --demo)
endif()
if(STDIN)
  execute_process(COMMAND ${HEADLESS} ${flags} - INPUT_FILE ${SCRIPT}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
else()
  execute_process(COMMAND ${HEADLESS} ${flags} ${SCRIPT}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
endif()
if(NOT status EQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, wanted ${STATUS}\n${out}${err}")
endif()
if(NOT out MATCHES "${OUTPUT}")
  message(FATAL_ERROR "output does not match \"${OUTPUT}\":\n${out}")
endif()
