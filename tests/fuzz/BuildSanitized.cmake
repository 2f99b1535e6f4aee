# Configures (once) and builds the sanitized clang tree of fuzz targets.
# Arguments: SOURCE, BINARY, CC, CXX.
if(NOT EXISTS ${BINARY}/build.ninja)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G Ninja
            -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=${CC} -DCMAKE_CXX_COMPILER=${CXX}
    RESULT_VARIABLE status)
  if(status)
    message(FATAL_ERROR "configuring the fuzz tree failed")
  endif()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} RESULT_VARIABLE status)
if(status)
  message(FATAL_ERROR "building the fuzz targets failed")
endif()
