# Feeds SCRIPT (NAME.in) to the harness SIM and compares the whole output with NAME.out.
# Options for the harness come from NAME.args when it exists (one line).
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
set(args "")
if(EXISTS ${dir}/${name}.args)
  file(READ ${dir}/${name}.args args_text)
  string(STRIP "${args_text}" args_text)
  # {DATA:NAME} stands for a fresh copy of the save folder fixtures/NAME, so a run that writes
  # its save never changes the fixture.
  if(args_text MATCHES "{DATA:([a-z_]+)}")
    set(data ${CMAKE_CURRENT_BINARY_DIR}/${name}-data)
    file(REMOVE_RECURSE ${data})
    file(COPY ${dir}/fixtures/${CMAKE_MATCH_1}/ DESTINATION ${data})
    string(REPLACE "{DATA:${CMAKE_MATCH_1}}" "${data}" args_text "${args_text}")
  endif()
  separate_arguments(args UNIX_COMMAND "${args_text}")
endif()
execute_process(COMMAND ${SIM} ${args}
                WORKING_DIRECTORY ${dir}
                INPUT_FILE ${SCRIPT}
                OUTPUT_VARIABLE actual
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "velmora-sim exited with ${status}")
endif()
file(READ ${dir}/${name}.out expected)
if(NOT actual STREQUAL expected)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}.actual "${actual}")
  message(FATAL_ERROR "output differs from ${name}.out; actual output:\n${actual}")
endif()
