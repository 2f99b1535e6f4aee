# Runs a program with arguments and checks its exit status and what it
# printed (standard output and error together).
# -DPROGRAM=path -DARGS=a;b -DSTATUS=n -DOUTPUT=regex [-DINPUT=file] [-DENV=NAME=value;...]
set(command ${PROGRAM} ${ARGS})
if(ENV)
  set(command ${CMAKE_COMMAND} -E env ${ENV} ${command})
endif()
if(INPUT)
  execute_process(COMMAND ${command} INPUT_FILE ${INPUT} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE err TIMEOUT 60)
else()
  execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
endif()
if(NOT status EQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, wanted ${STATUS}\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "${OUTPUT}")
  message(FATAL_ERROR "output does not match \"${OUTPUT}\":\n${out}${err}")
endif()
