# Runs one fuzz target for a bounded number of inputs, starting from its seed
# corpus. New inputs go to a scratch folder in the build tree, never into the
# committed seeds. Arguments: FUZZER, SEEDS, WORK, RUNS.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus)
set(seed_folders)
if(IS_DIRECTORY ${SEEDS})
  set(seed_folders ${SEEDS})
endif()
execute_process(
  COMMAND ${FUZZER} -runs=${RUNS} -max_len=65536 -timeout=20 -rss_limit_mb=2048
          -print_final_stats=1 -artifact_prefix=${WORK}/ ${WORK}/corpus ${seed_folders}
  RESULT_VARIABLE status)
if(status)
  message(FATAL_ERROR "${FUZZER} found a failing input; see ${WORK}/")
endif()
