# At a 2× scale on a 1920 × 1080 screen the largest zoom still opens a window inside the screen:
# the canvas shrinks, keeping its aspect (520 × 540), instead of running off the bottom.
set(dir ${WORK}/fit-screen-data)
file(REMOVE_RECURSE ${dir})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_SCALE_FACTOR=2
          "QT_QPA_PLATFORM=offscreen:configfile=${CONFIG}"
          ${VELMORA} --smoke --zoom 175 --no-update-check --data-dir ${dir}
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "velmora exited with ${status}; output:\n${out}\n${err}")
endif()
if(NOT out MATCHES "first frame ([0-9]+)x([0-9]+)")
  message(FATAL_ERROR "no frame size in:\n${out}")
endif()
set(width ${CMAKE_MATCH_1})
set(height ${CMAKE_MATCH_2})
if(width GREATER 1920 OR height GREATER 1080 OR height LESS 1000)
  message(FATAL_ERROR "a ${width}x${height} frame on a 1920x1080 screen")
endif()
math(EXPR expected "${height} * 520 / 540")
math(EXPR off "${width} - ${expected}")
if(off GREATER 4 OR off LESS -4)
  message(FATAL_ERROR "a ${width}x${height} frame lost the canvas's aspect")
endif()
file(REMOVE_RECURSE ${dir})
