# The WebAssembly build (Debian's emscripten): the same libraries as the desktop, with the
# SDL window layer left out, text and PNG from stb, and SQLite compiled from the amalgamation
# that scripts/fetch_sqlite unpacks under build/deps/.
enable_language(C)
include_directories(SYSTEM BEFORE "${CMAKE_SOURCE_DIR}/cmake/libcxx13")

set(OT_SQLITE_DIR "${CMAKE_SOURCE_DIR}/build/deps/sqlite3" CACHE PATH "folder holding sqlite3.c and sqlite3.h")
if(NOT EXISTS "${OT_SQLITE_DIR}/sqlite3.c")
  message(FATAL_ERROR "no SQLite amalgamation in ${OT_SQLITE_DIR}: run scripts/fetch_sqlite")
endif()
add_library(ot_sqlite3 STATIC "${OT_SQLITE_DIR}/sqlite3.c")
target_include_directories(ot_sqlite3 SYSTEM PUBLIC "${OT_SQLITE_DIR}")
# One thread, no extensions to load; the store never needs more.
target_compile_definitions(ot_sqlite3 PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION SQLITE_DQS=0
                                              SQLITE_DEFAULT_MEMSTATUS=0 SQLITE_OMIT_DEPRECATED)
target_compile_options(ot_sqlite3 PRIVATE -w)
add_library(SQLite::SQLite3 ALIAS ot_sqlite3)

# The leaderboard's JSON: nlohmann's header-only library from the system, seen through a
# folder that holds it alone (the rest of /usr/include would shadow emscripten's headers),
# and built without exceptions, so the game keeps to its non-throwing calls.
set(ot_json_root "${CMAKE_BINARY_DIR}/json-include")
file(MAKE_DIRECTORY "${ot_json_root}")
file(CREATE_LINK /usr/include/nlohmann "${ot_json_root}/nlohmann" SYMBOLIC)
add_library(ot_json INTERFACE)
target_include_directories(ot_json SYSTEM INTERFACE "${ot_json_root}")
target_compile_definitions(ot_json INTERFACE JSON_NOEXCEPTION)
set(deps_app ot_json)

add_library(ot_stb INTERFACE)
target_include_directories(ot_stb SYSTEM INTERFACE /usr/include/stb)
set(ot_render_deps ot_stb)

# The desktop window, its input and audio need SDL (the web has its own in platform/web), and
# the ad network's and the store's worker threads have single-threaded stand-ins (X_web.cpp).
set(ot_other_platform_sources
    "(_sdl|/window_[a-z_]*|/platform/render/audio_output|/platform/render/key_names|/platform/ads/delivery_thread|/platform/store/checkpoint_worker|/platform/store/snapshot_thread|/app/http_thread_client)\\.cpp$")

# The game throws nothing, so the module carries no unwinding tables.
add_compile_options(-fno-exceptions)
# clang 14 warns that the coroutine names of cmake/libcxx13/coroutine are std::experimental's.
add_compile_options(-Wno-deprecated-experimental-coroutine)
set(OT_WEB_OPT -Os CACHE STRING "optimisation of the web build, compile and link")
add_compile_options(${OT_WEB_OPT})
add_link_options(${OT_WEB_OPT} -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432 -sTOTAL_STACK=1048576)

# emcc's JavaScript optimiser finds Debian's acorn only through NODE_PATH, on every link.
set(CMAKE_CXX_LINKER_LAUNCHER "${CMAKE_COMMAND}" -E env NODE_PATH=/usr/share/nodejs)

set(ot_font_dir /overtake/fonts)
set(OT_NODE_CONSOLE_DIR "${CMAKE_SOURCE_DIR}/build/web-headless" CACHE PATH "where the Node console overtake.js goes")
set(ot_font_files DejaVuSans.ttf DejaVuSans-Bold.ttf)

# Links a module of the game. FONTS is how the font files reach the module's file system:
# embed (inside the .wasm, for Node) or preload (a .data file the page fetches); FONT_DIR is
# where they come from (the system's DejaVu folder by default).
function(ot_web_executable name)
  cmake_parse_arguments(ARG "" "FONTS;FONT_DIR;OUTPUT_DIR" "SOURCES;LINKS;LINK_OPTIONS" ${ARGN})
  if(NOT ARG_FONT_DIR)
    set(ARG_FONT_DIR /usr/share/fonts/truetype/dejavu)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ot_app ${ARG_LINKS})
  foreach(font IN LISTS ot_font_files)
    target_link_options(${name} PRIVATE
                        "SHELL:--${ARG_FONTS}-file ${ARG_FONT_DIR}/${font}@${ot_font_dir}/${font}")
  endforeach()
  target_link_options(${name} PRIVATE ${ARG_LINK_OPTIONS})
  if(ARG_OUTPUT_DIR)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${ARG_OUTPUT_DIR}")
  endif()
endfunction()

# The headless console under Node: node overtake.js --headless --script FILE. Host files
# (scripts, saves, screenshots) are reached through NODEFS; the process exits with the
# console's status. The module compiles synchronously: Node 20's fetch cannot read a file
# path, which emscripten 3.1.6's streaming start-up would try.
function(ot_node_console output_dir)
  set(host_files "${CMAKE_SOURCE_DIR}/platform/web/node_host_files.js")
  ot_web_executable(overtake
    SOURCES "${CMAKE_SOURCE_DIR}/app/main_node.cpp"
    FONTS embed
    OUTPUT_DIR "${output_dir}"
    LINK_OPTIONS -lnodefs.js "SHELL:--pre-js ${host_files}" -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 -sEXIT_RUNTIME=1 -sNODEJS_CATCH_EXIT=0)
  set_property(TARGET overtake APPEND PROPERTY LINK_DEPENDS "${host_files}")
endfunction()
