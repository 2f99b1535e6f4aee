# AddressSanitizer and UndefinedBehaviorSanitizer over every target of the
# tree, the tools and the tests included. Any finding stops the program.
if(QUILLOP_SANITIZE)
  # A float out of an integer's range (or NaN) turned into one is undefined
  # too, and the game turns many a position and time into whole numbers.
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow)
  add_compile_options(${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(${sanitizers})
  # GCC's flow analysis misreads the instrumented standard library (std::regex
  # above all); the plain build keeps the warning.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
  add_library(quillop_keep_libraries_loaded STATIC ${PROJECT_SOURCE_DIR}/tests/sanitizers/KeepLibrariesLoaded.c)
  target_link_libraries(quillop_options INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,quillop_keep_libraries_loaded>")
endif()
