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

# The game's page: build/web/site holds everything a static server needs to serve.
function(fuelrun_web_site target)
  set(_site ${PROJECT_BINARY_DIR}/site)
  set(_page ${PROJECT_SOURCE_DIR}/src/backends/web/page)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${_site})
  # The fonts go in the page's data file at the paths the game reads them from.
  set(_fonts /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
  # SDL's sound reaches for these two of emscripten's library functions.
  set(_funcs ${PROJECT_BINARY_DIR}/web_library_functions.json)
  file(WRITE ${_funcs} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  set(_preload)
  foreach(f ${_fonts})
    list(APPEND _preload "SHELL:--preload-file ${f}@${f}")
  endforeach()
  target_link_options(${target} PRIVATE
    -sNODERAWFS=0 -sEXIT_RUNTIME=0 -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${_funcs}
    "-sEXPORTED_RUNTIME_METHODS=['FS','ccall','addRunDependency','removeRunDependency']"
    ${_preload})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${_fonts})
  # The page is copied whenever it changes, whether or not the game is linked again.
  set(_page_files ${_page}/index.html ${_page}/page.js ${_page}/gl_state.js ${_page}/phone.js)
  add_custom_command(OUTPUT ${_site}/index.html ${_site}/page.js ${_site}/gl_state.js ${_site}/phone.js
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_site}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_page_files} ${_site}/
    DEPENDS ${_page_files}
    COMMENT "The page around the game, in ${_site}")
  add_custom_target(${target}_page ALL DEPENDS ${_site}/index.html ${_site}/page.js ${_site}/gl_state.js ${_site}/phone.js)
  add_dependencies(${target} ${target}_page)
endfunction()
