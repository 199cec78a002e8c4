# The game's page in build/web/: the module (overtake.js, overtake.wasm, and overtake.data
# with the fonts) and the page around it from platform/web/page. The page keeps the save in
# IndexedDB through the module's file system (IDBFS) and calls into the game with ccall.
ot_web_executable(overtake_page
  SOURCES "${CMAKE_SOURCE_DIR}/app/main_page.cpp"
  FONTS preload
  OUTPUT_DIR "${CMAKE_BINARY_DIR}"
  LINK_OPTIONS -lidbfs.js -sENVIRONMENT=web -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
               "-sEXPORTED_RUNTIME_METHODS=['FS','ccall','UTF8ToString','addRunDependency','removeRunDependency']")
set_target_properties(overtake_page PROPERTIES OUTPUT_NAME overtake)

set(page_copies "")
foreach(file IN ITEMS index.html page.js page.css)
  add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/${file}"
    COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/platform/web/page/${file}" "${CMAKE_BINARY_DIR}/${file}"
    DEPENDS "${CMAKE_SOURCE_DIR}/platform/web/page/${file}")
  list(APPEND page_copies "${CMAKE_BINARY_DIR}/${file}")
endforeach()
add_custom_target(overtake_page_files ALL DEPENDS ${page_copies})
