# Runs velmora-sim under a file-size limit (ulimit -f) far below a save's size: every write must
# end as a reported save failure, never as a death by SIGXFSZ, and leave no partial file; the run
# then ends with status 1 and one line on standard error, since its last changes are not saved.
set(dir ${WORK}/file-size-limit)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir}/save)
file(WRITE ${dir}/script "shop buy carrot\n@tick\nshop buy carrot\n@tick\n")
execute_process(
  COMMAND sh -c "ulimit -f 2 && exec \"$0\" --data-dir \"$1\" --now 1700000000000 --seed 1"
          ${SIM} ${dir}/save
  INPUT_FILE ${dir}/script
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE status)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "velmora-sim exited with ${status}; output:\n${out}")
endif()
set(exit_line "velmora-sim: the last changes could not be saved: ${dir}/save/velmora-state-v11.json — File too large\n")
if(NOT err STREQUAL exit_line)
  message(FATAL_ERROR "expected on standard error:\n${exit_line}got:\n${err}")
endif()
set(line "error\tsave failed: ${dir}/save/velmora-state-v11.json — File too large · progress is kept only in memory until saving works again\n")
string(FIND "${out}" "${line}" first)
string(FIND "${out}" "${line}" last REVERSE)
if(first EQUAL -1 OR NOT first EQUAL last)
  message(FATAL_ERROR "expected the save failure line once; output:\n${out}")
endif()
file(GLOB left ${dir}/save/*)
list(REMOVE_ITEM left ${dir}/save/velmora.lock)  # the folder's lock, empty
if(left)
  message(FATAL_ERROR "files left in the save folder: ${left}")
endif()
file(REMOVE_RECURSE ${dir})
