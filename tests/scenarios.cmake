# Scenario scripts run the real game headless; a line "# args: ..." adds arguments. They run
# inside the build folder so that nothing they write lands in the source tree.
set(scenario_dir "${CMAKE_BINARY_DIR}/scenario-runs")
file(MAKE_DIRECTORY "${scenario_dir}")
file(GLOB scenarios CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/scenarios/*.txt")
foreach(script IN LISTS scenarios)
  get_filename_component(name "${script}" NAME_WE)
  file(STRINGS "${script}" arg_lines REGEX "^# args:")
  set(extra "")
  if(arg_lines)
    list(GET arg_lines 0 arg_line)
    string(REGEX REPLACE "^# args:[ ]*" "" arg_line "${arg_line}")
    separate_arguments(extra UNIX_COMMAND "${arg_line}")
  endif()
  file(STRINGS "${script}" restarts REGEX "^# restart")
  file(STRINGS "${script}" shared_lines REGEX "^# shares:")
  if(restarts OR shared_lines)
    # A scenario that restarts the game, or needs its files to start out absent, runs
    # through the driver.
    string(REGEX REPLACE "^# shares:[ ]*" "" shared "${shared_lines}")
    add_test(NAME scenario.${name}
      COMMAND "${CMAKE_COMMAND}" -DOVERTAKE=$<TARGET_FILE:overtake> "-DLAUNCHER=${CMAKE_CROSSCOMPILING_EMULATOR}" -DSCRIPT=${script} -DRUN_DIR=${scenario_dir}
              -DSHARED=${shared} "-DARGS=${extra}" -P "${CMAKE_CURRENT_SOURCE_DIR}/scenarios/restart_driver.cmake")
  else()
    add_test(NAME scenario.${name}
      COMMAND overtake --headless --script "${script}" --screenshot-dir "${CMAKE_BINARY_DIR}/screenshots" ${extra}
      WORKING_DIRECTORY "${scenario_dir}")
  endif()
  set_tests_properties(scenario.${name} PROPERTIES LABELS scenarios TIMEOUT 300)
endforeach()
