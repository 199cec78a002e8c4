# Replays every recorded run in runs/ with this build (natively, or the WebAssembly build under
# Node) and holds what it prints to expected.txt, which the native build wrote: a build that
# drives any run differently by a single bit prints another hash.
file(GLOB runs "${DIR}/runs/*.run")
list(SORT runs)
set(script "${RUN_DIR}/replay_runs.txt")
file(WRITE "${script}" "")
foreach(run IN LISTS runs)
  file(APPEND "${script}" "replay ${run}\n")
endforeach()
execute_process(COMMAND ${LAUNCHER} "${OVERTAKE}" --headless --script "${script}"
  OUTPUT_VARIABLE printed ERROR_VARIABLE errors RESULT_VARIABLE status WORKING_DIRECTORY "${RUN_DIR}")
if(NOT status EQUAL 0)
  string(REGEX MATCH "line [0-9]+:[^\n]*" failure "${errors}")
  message(FATAL_ERROR "replaying failed: ${failure}")
endif()
file(READ "${DIR}/expected.txt" expected)
if(NOT printed STREQUAL expected)
  message(FATAL_ERROR "the replays differ from the native build's:\n${printed}\nexpected:\n${expected}")
endif()
# And the other way round: this build drives one of those days as the native build did and
# must record the very same bytes.
set(record "${DIR}/record_2027-01-03.txt")
execute_process(COMMAND ${LAUNCHER} "${OVERTAKE}" --headless --seed 21 --clock 2027-01-03T10:00:00 --script "${record}"
  OUTPUT_VARIABLE recorded ERROR_QUIET RESULT_VARIABLE status WORKING_DIRECTORY "${RUN_DIR}")
file(READ "${DIR}/runs/2027-01-03.run" native)
if(NOT status EQUAL 0 OR NOT recorded STREQUAL native)
  message(FATAL_ERROR "this build records the run of 2027-01-03 differently from the native build")
endif()
list(LENGTH runs count)
message(STATUS "${count} runs replayed to the bit, one recorded to the byte")
