# Under a file-size limit below a save's size the window starts, saving fails and is reported,
# and at exit, after one more try, the window says on standard error that the last changes
# could not be saved and ends with status 1.
set(dir ${WORK}/smoke-limit-data)
file(REMOVE_RECURSE ${dir})
execute_process(
  COMMAND sh -c "ulimit -f 2 && exec \"$0\" --smoke --data-dir \"$1\"" ${VELMORA} ${dir}
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE status)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "velmora exited with ${status}; output:\n${out}\n${err}")
endif()
set(line "velmora: the last changes could not be saved: ${dir}/velmora-state-v11.json — File too large\n")
string(FIND "${err}" "${line}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "expected on standard error:\n${line}got:\n${err}")
endif()
file(REMOVE_RECURSE ${dir})
