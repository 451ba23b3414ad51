# The browser build: emscripten's compiler, the libraries built for it from their Debian
# sources (tools/web_deps.sh) and the settings every program of this build shares.
if(NOT FUELRUN_WEB_DEPS OR NOT EXISTS "${FUELRUN_WEB_DEPS}/.built")
  message(FATAL_ERROR "The browser build's libraries are missing; tools/web_deps.sh builds them")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH "${FUELRUN_WEB_DEPS}")
list(PREPEND CMAKE_PREFIX_PATH "${FUELRUN_WEB_DEPS}")
set(ENV{PKG_CONFIG_LIBDIR} "${FUELRUN_WEB_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(FUELRUN_IMGUI_GLUE_DIR "${FUELRUN_WEB_DEPS}/share/imgui/backends")
set(FUELRUN_IMGUI_GLUE_INCLUDE "${FUELRUN_WEB_DEPS}/include/imgui/backends")

# WebGL 2 is built in; glm is headers only.
add_library(OpenGL::GL INTERFACE IMPORTED)
add_library(glm::glm INTERFACE IMPORTED)
set_target_properties(glm::glm PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${FUELRUN_WEB_DEPS}/include")
# The renderer and Dear ImGui's glue take OpenGL ES 3.0, which WebGL 2 is.
add_compile_definitions(FUELRUN_GLES=1 IMGUI_IMPL_OPENGL_ES3=1)

# The game throws and catches (bad files, bad script lines); the standard library's
# coroutines still carry their experimental name here.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
# Every program but the game runs under node, on the machine's own files, and its
# exit code is its result (tests, tools).
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1 -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sENVIRONMENT=node
                 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)

# The fonts the page sends: cut to the glyphs the widgets ask for (kGlyphs in
# backends/imgui/ui_fonts.cpp, read from there so the two cannot part), without the
# hinting and layout tables the widgets' rasteriser never reads. A fifth of a percent
# of the whole files' bytes, drawn the same. Without fontTools the whole files go.
function(fuelrun_web_fonts out_var)
  set(_fonts /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
  file(STRINGS ${PROJECT_SOURCE_DIR}/src/backends/imgui/ui_fonts.cpp _line REGEX "kGlyphs\\[\\] = ")
  string(REGEX MATCHALL "0x[0-9A-Fa-f]+" _ends "${_line}")
  set(_ranges)
  list(LENGTH _ends _n)
  math(EXPR _last "${_n} - 2")
  foreach(i RANGE 0 ${_last} 2)
    math(EXPR j "${i} + 1")
    list(GET _ends ${i} _from)
    list(GET _ends ${j} _to)
    string(SUBSTRING ${_from} 2 -1 _from)
    string(SUBSTRING ${_to} 2 -1 _to)
    list(APPEND _ranges "U+${_from}-${_to}")
  endforeach()
  list(JOIN _ranges "," _ranges)
  set(_python)
  foreach(p /usr/bin/python3 python3)
    execute_process(COMMAND ${p} -c "import fontTools.subset" RESULT_VARIABLE _rc OUTPUT_QUIET ERROR_QUIET)
    if(_rc EQUAL 0)
      set(_python ${p})
      break()
    endif()
  endforeach()
  if(NOT _python OR NOT _ranges)
    message(WARNING "fontTools (python3-fonttools) not found: the page sends the whole font files")
    set(${out_var} ${_fonts} PARENT_SCOPE)
    return()
  endif()
  set(_cut)
  foreach(f ${_fonts})
    get_filename_component(_name ${f} NAME)
    set(_o ${PROJECT_BINARY_DIR}/fonts/${_name})
    add_custom_command(OUTPUT ${_o}
      COMMAND ${_python} -m fontTools.subset ${f} --unicodes=${_ranges} --no-hinting
              --drop-tables+=GSUB,GPOS,GDEF,kern,FFTM,BASE,JSTF,MATH --name-IDs=0,1,2,3,4,5,6 --output-file=${_o}
      DEPENDS ${f} ${PROJECT_SOURCE_DIR}/src/backends/imgui/ui_fonts.cpp
      COMMENT "The page's cut of ${_name}")
    list(APPEND _cut ${_o})
  endforeach()
  set(${out_var} ${_cut} PARENT_SCOPE)
endfunction()

# The game's page: build/web/site holds everything a static server needs to serve:
# the page, the game, its icons and manifest, the service worker that keeps it all for
# playing offline, and a gzip and a Brotli copy beside each file that packs smaller.
function(fuelrun_web_site target)
  set(_site ${PROJECT_BINARY_DIR}/site)
  set(_page ${PROJECT_SOURCE_DIR}/src/backends/web/page)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${_site})
  # The fonts go in the page's data file at the paths the game reads them from.
  fuelrun_web_fonts(_fonts)
  set(_font_paths /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
  add_custom_target(${target}_fonts DEPENDS ${_fonts})
  add_dependencies(${target} ${target}_fonts)
  # SDL's sound reaches for these two of emscripten's library functions.
  set(_funcs ${PROJECT_BINARY_DIR}/web_library_functions.json)
  file(WRITE ${_funcs} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  set(_preload)
  foreach(f IN ZIP_LISTS _fonts _font_paths)
    list(APPEND _preload "SHELL:--preload-file ${f_0}@${f_1}")
  endforeach()
  target_link_options(${target} PRIVATE
    -sNODERAWFS=0 -sEXIT_RUNTIME=0 -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${_funcs}
    "-sEXPORTED_RUNTIME_METHODS=['FS','ccall','addRunDependency','removeRunDependency']"
    ${_preload})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${_fonts})
  # The page is copied whenever it changes, whether or not the game is linked again;
  # index.html and the service worker are written from theirs with the build's file
  # names and sizes (cmake/web_site_finish.cmake).
  file(GLOB _page_files CONFIGURE_DEPENDS ${_page}/*)
  set(_copied)
  foreach(f ${_page_files})
    get_filename_component(_name ${f} NAME)
    if(NOT _name MATCHES "^(index\\.html|service_worker\\.js)$")
      list(APPEND _copied ${_site}/${_name})
      add_custom_command(OUTPUT ${_site}/${_name}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${_site}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${f} ${_site}/${_name}
        DEPENDS ${f})
    endif()
  endforeach()
  set(_icons ${_site}/icon-192.png ${_site}/icon-512.png ${_site}/icon-maskable-512.png ${_site}/apple-touch-icon.png
             ${_site}/favicon.ico)
  add_custom_command(OUTPUT ${_icons}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_site}
    COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:fuelrun-icons> ${_site}
    DEPENDS fuelrun-icons
    COMMENT "The page's icons, drawn from the game's pictures")
  set(_stamp ${PROJECT_BINARY_DIR}/site.stamp)
  add_custom_command(OUTPUT ${_stamp} ${_site}/index.html ${_site}/sw.js
    COMMAND ${CMAKE_COMMAND} -DSITE=${_site} -DPAGE=${_page} -DSTAMP=${_stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/web_site_finish.cmake
    DEPENDS ${target} ${_copied} ${_icons} ${_page}/index.html ${_page}/service_worker.js
            ${PROJECT_SOURCE_DIR}/cmake/web_site_finish.cmake
    COMMENT "The page around the game, in ${_site}")
  add_custom_target(${target}_site ALL DEPENDS ${_stamp})
endfunction()
