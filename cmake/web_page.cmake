# The game's page: the module (overtake.js, overtake.wasm, and overtake.data with the fonts)
# and the page around it from platform/web/page, put together in build/web/site/, the one
# folder the web server serves. The page keeps the save in IndexedDB through the module's
# file system (IDBFS) and calls into the game with ccall.

# The page's fonts hold only what the game draws: Latin letters, digits and the few signs of
# its texts (fonttools' pyftsubset; the Node console keeps the whole fonts).
set(ot_page_glyphs "U+0020-007E,U+00A0-00FF,U+2013-2014,U+2018-201D,U+2022,U+2026,U+20AC,U+2190-2193,U+2212,U+2264-2265,U+2713")
set(ot_page_font_dir "${CMAKE_BINARY_DIR}/page-fonts")
set(ot_page_fonts "")
foreach(font IN LISTS ot_font_files)
  add_custom_command(OUTPUT "${ot_page_font_dir}/${font}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${ot_page_font_dir}"
    COMMAND /usr/bin/pyftsubset "/usr/share/fonts/truetype/dejavu/${font}" "--unicodes=${ot_page_glyphs}"
            --layout-features=* --no-hinting --drop-tables+=FFTM "--output-file=${ot_page_font_dir}/${font}"
    DEPENDS "/usr/share/fonts/truetype/dejavu/${font}" VERBATIM)
  list(APPEND ot_page_fonts "${ot_page_font_dir}/${font}")
endforeach()
add_custom_target(overtake_page_fonts DEPENDS ${ot_page_fonts})

ot_web_executable(overtake_page
  SOURCES "${CMAKE_SOURCE_DIR}/app/main_page.cpp"
  FONTS preload
  FONT_DIR "${ot_page_font_dir}"
  OUTPUT_DIR "${CMAKE_BINARY_DIR}/page-module"
  LINK_OPTIONS -lidbfs.js -sENVIRONMENT=web -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
               "-sEXPORTED_RUNTIME_METHODS=['FS','ccall','UTF8ToString','stringToUTF8','lengthBytesUTF8','addRunDependency','removeRunDependency']")
set_target_properties(overtake_page PROPERTIES OUTPUT_NAME overtake)
add_dependencies(overtake_page overtake_page_fonts)
set_property(TARGET overtake_page APPEND PROPERTY LINK_DEPENDS ${ot_page_fonts})

set(ot_page_dir "${CMAKE_SOURCE_DIR}/platform/web/page")
set(ot_page_sources index.html page.js page.css audio_worklet.js sw.js icon_192.png icon_512.png)
list(TRANSFORM ot_page_sources PREPEND "${ot_page_dir}/")
set(ot_site_stamp "${CMAKE_BINARY_DIR}/site.stamp")
add_custom_command(OUTPUT "${ot_site_stamp}"
  COMMAND /usr/bin/python3 "${CMAKE_SOURCE_DIR}/cmake/web_site.py" --module "${CMAKE_BINARY_DIR}/page-module"
          --page "${ot_page_dir}" --out "${CMAKE_BINARY_DIR}/site"
  COMMAND ${CMAKE_COMMAND} -E touch "${ot_site_stamp}"
  DEPENDS overtake_page "${CMAKE_SOURCE_DIR}/cmake/web_site.py" ${ot_page_sources} VERBATIM)
add_custom_target(overtake_site ALL DEPENDS "${ot_site_stamp}")
