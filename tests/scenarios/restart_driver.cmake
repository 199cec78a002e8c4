# Runs a scenario that restarts the game: the script is cut at each line "# restart", and
# each part is one run of the game with the same arguments, so the save file carries over
# (a script without such a line is one run).
# "# restart corrupting FILE" first overwrites FILE with bytes that are no save. The files
# the runs share (named on a line "# shares: FILE") start out absent: everything named
# FILE* in the run folder is removed.
# Called with -DOVERTAKE=binary -DLAUNCHER=list (what runs the binary, e.g. node; may be
# empty) -DSCRIPT=file -DRUN_DIR=folder -DSHARED=FILE -DARGS=list.
file(STRINGS "${SCRIPT}" lines)
get_filename_component(name "${SCRIPT}" NAME_WE)
file(GLOB stale "${RUN_DIR}/${SHARED}*")
if(stale)
  file(REMOVE ${stale})
endif()

set(part 0)
set(body "")
set(corrupt "")
function(run_part)
  set(part_file "${RUN_DIR}/${name}.part${part}.txt")
  file(WRITE "${part_file}" "${body}")
  if(corrupt)
    string(REPEAT "not a save " 600 garbage)
    file(WRITE "${RUN_DIR}/${corrupt}" "${garbage}")
  endif()
  execute_process(COMMAND ${LAUNCHER} "${OVERTAKE}" --headless --script "${part_file}" ${ARGS}
                  WORKING_DIRECTORY "${RUN_DIR}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "run ${part} of ${name} ended with status ${status}")
  endif()
endfunction()

foreach(line IN LISTS lines)
  if(line MATCHES "^# restart( corrupting (.+))?$")
    run_part()
    math(EXPR part "${part} + 1")
    set(body "")
    set(corrupt "${CMAKE_MATCH_2}")
  else()
    string(APPEND body "${line}\n")
  endif()
endforeach()
run_part()
