# Puts the page's folder together once the game is linked (cmake -P, from Web.cmake):
# every file the page loads gets its own version in its address (the first characters
# of its hash), so a server may let browsers keep it for a year and a new build is
# still fetched whole; index.html and the service worker are written with those
# addresses and the files' sizes; then each file that packs smaller gets a gzip and a
# Brotli copy beside it, for servers that send those as they are.
#   -DSITE=build/web/site -DPAGE=src/backends/web/page -DSTAMP=file
cmake_minimum_required(VERSION 3.25)

# What the page loads, in the order the service worker keeps them.
set(_files fuelrun.js fuelrun.wasm fuelrun.data page.js gl_state.js page_sound.js phone.js loader.js manifest.webmanifest favicon.ico
           icon-192.png icon-512.png icon-maskable-512.png apple-touch-icon.png)
set(_json "")
set(_all "")
foreach(f ${_files})
  if(NOT EXISTS ${SITE}/${f})
    message(FATAL_ERROR "${SITE}/${f} is missing")
  endif()
  file(SHA256 ${SITE}/${f} _hash)
  string(SUBSTRING ${_hash} 0 12 _hash)
  file(SIZE ${SITE}/${f} _size)
  string(APPEND _all "${_hash}")
  if(_json)
    string(APPEND _json ",")
  endif()
  string(APPEND _json "\"${f}\":{\"url\":\"${f}?v=${_hash}\",\"size\":${_size}}")
  set(_url_${f} "${f}?v=${_hash}")
endforeach()
file(READ ${PAGE}/index.html _index)
file(READ ${PAGE}/service_worker.js _worker)
string(SHA256 _version "${_all}${_index}${_worker}")
string(SUBSTRING ${_version} 0 12 _version)
set(_build "{\"version\":\"${_version}\",\"files\":{${_json}}}")

# index.html: its scripts at their versioned addresses, and the build's list for the
# loading bar.
foreach(f page.js gl_state.js page_sound.js phone.js loader.js)
  string(REPLACE "src=\"${f}\"" "src=\"${_url_${f}}\"" _index "${_index}")
endforeach()
string(REPLACE "<script id=\"build\" type=\"application/json\">{}</script>"
               "<script id=\"build\" type=\"application/json\">${_build}</script>" _index "${_index}")
if(NOT _index MATCHES "\"version\":\"${_version}\"")
  message(FATAL_ERROR "index.html has no place for the build's list")
endif()
string(REPLACE "const BUILD = {};" "const BUILD = ${_build};" _worker "${_worker}")
if(NOT _worker MATCHES "\"version\":\"${_version}\"")
  message(FATAL_ERROR "service_worker.js has no place for the build's list")
endif()
file(WRITE ${SITE}/index.html.new "${_index}")
file(COPY_FILE ${SITE}/index.html.new ${SITE}/index.html ONLY_IF_DIFFERENT)
file(REMOVE ${SITE}/index.html.new)
file(WRITE ${SITE}/sw.js.new "${_worker}")
file(COPY_FILE ${SITE}/sw.js.new ${SITE}/sw.js ONLY_IF_DIFFERENT)
file(REMOVE ${SITE}/sw.js.new)

# The packed copies; pictures are packed already.
find_program(_gzip gzip)
find_program(_brotli brotli)
if(NOT _brotli)
  message(WARNING "brotli not found: the page is packed with gzip only")
endif()
file(GLOB _everything RELATIVE ${SITE} ${SITE}/*)
foreach(f ${_everything})
  if(f MATCHES "\\.(gz|br|png|ico)$" OR IS_DIRECTORY ${SITE}/${f})
    continue()
  endif()
  file(SIZE ${SITE}/${f} _size)
  foreach(kind gz br)
    set(_out ${SITE}/${f}.${kind})
    file(REMOVE ${_out})
    if(kind STREQUAL "gz" AND _gzip)
      execute_process(COMMAND ${_gzip} -9 -n -c ${SITE}/${f} OUTPUT_FILE ${_out} RESULT_VARIABLE _rc)
    elseif(kind STREQUAL "br" AND _brotli)
      execute_process(COMMAND ${_brotli} -q 11 -c ${SITE}/${f} OUTPUT_FILE ${_out} RESULT_VARIABLE _rc)
    else()
      continue()
    endif()
    if(NOT _rc EQUAL 0)
      message(FATAL_ERROR "packing ${f} as .${kind} failed")
    endif()
    file(SIZE ${_out} _packed)
    if(_packed GREATER_EQUAL _size)
      file(REMOVE ${_out})  # a tiny file packs larger
    endif()
  endforeach()
endforeach()
file(WRITE ${STAMP} "${_version}\n")
