# Runs the desktop program for a few frames on a virtual X server and checks
# that it quit cleanly, stepped the game and left a PNG of the device screen.
find_program(XVFB_RUN xvfb-run REQUIRED)
file(REMOVE ${OUT})
# Saved data goes into a folder of the run's own, never the user's.
file(REMOVE_RECURSE ${DATA})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy
          ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" ${PROGRAM} --frames 40 --screenshot ${OUT} --mute
          --data-dir ${DATA}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 90)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quillop exited with ${status}\n${out}\n${err}")
endif()
if(NOT out MATCHES "quillop: 40 frames, [1-9][0-9]* steps")
  message(FATAL_ERROR "quillop did not report its frames and steps:\n${out}\n${err}")
endif()
if(NOT EXISTS ${OUT})
  message(FATAL_ERROR "no screenshot at ${OUT}")
endif()
file(READ ${OUT} signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${OUT} is not a PNG")
endif()
if(NOT EXISTS ${DATA}/settings.sqlite)
  message(FATAL_ERROR "no saved settings in ${DATA}")
endif()
