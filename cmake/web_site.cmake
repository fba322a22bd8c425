# Lays out the browser build's site in SITE: the page (web/), the shipped pages with their
# pictures (docs/screenshots), and the offline worker with the site's file list and a cache name
# that changes with every build of the game.
#   cmake -DSRC=<repo> -DSITE=<folder holding vellmora.js and .wasm> -P web_site.cmake
file(COPY "${SRC}/web/" DESTINATION "${SITE}" PATTERN "sw.js" EXCLUDE PATTERN "pages" EXCLUDE)
set(DEST "${SITE}/pages")
include("${CMAKE_CURRENT_LIST_DIR}/pages.cmake")

file(GLOB_RECURSE files RELATIVE "${SITE}" "${SITE}/*")
list(REMOVE_ITEM files "sw.js")
list(SORT files)
set(hashes "")
set(list "\"./\"")
foreach(f ${files})
  file(SHA256 "${SITE}/${f}" h)
  string(APPEND hashes "${h}")
  string(APPEND list ",\n  \"${f}\"")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 version)
file(READ "${SRC}/web/sw.js" worker)
string(REPLACE "@VERSION@" "${version}" worker "${worker}")
string(REPLACE "@FILES@" "\n  ${list}\n" worker "${worker}")
file(WRITE "${SITE}/sw.js" "${worker}")
