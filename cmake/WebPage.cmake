# The browser page, in build-web/game/site: the game's binary as tanker.js + tanker.wasm, its
# content packed into tanker.data (at /content in the page's file system), the page, its
# script, the manifest, the icons and the service worker.
set(site ${CMAKE_BINARY_DIR}/site)
set(page_sources ${CMAKE_SOURCE_DIR}/src/app/web)
target_sources(tanker PRIVATE src/app/PageHooks.cpp)
set_target_properties(tanker PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${site})
# SDL's audio asks for two of emscripten's JS helpers by their `$` names, which the link
# line's own quoting would mangle: they go through a response file.
file(WRITE ${CMAKE_BINARY_DIR}/web-library-funcs.rsp
     "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['$autoResumeAudioContext','$dynCall']\n")
# As in the fuzz build: clang's warnings are shown, the g++ builds hold the code to them.
target_compile_options(tanker_warnings INTERFACE -Wno-error -Wno-deprecated-experimental-coroutine)
target_link_options(tanker PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=4194304
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','ENV','addRunDependency','removeRunDependency','UTF8ToString','ccall','cwrap']"
  @${CMAKE_BINARY_DIR}/web-library-funcs.rsp
  "SHELL:--js-library ${page_sources}/persist.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${TANKER_WEB_FONT_FILE}@${TANKER_FONT}"
  "SHELL:--exclude-file *.py")
set_property(TARGET tanker APPEND PROPERTY LINK_DEPENDS ${page_sources}/persist.js)

# The icons are drawn by a script of ours.
foreach(size 192 512)
  add_custom_command(OUTPUT ${site}/icon-${size}.png
    COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/web/make_icon.py ${size} ${site}/icon-${size}.png
    DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/make_icon.py)
  list(APPEND page_files ${site}/icon-${size}.png)
endforeach()
foreach(file index.html page.js manifest.webmanifest)
  add_custom_command(OUTPUT ${site}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${page_sources}/${file} ${site}/${file}
    DEPENDS ${page_sources}/${file})
  list(APPEND page_files ${site}/${file})
endforeach()
add_custom_target(tanker_page ALL DEPENDS ${page_files})

# The service worker carries the bundle's version: a hash of what it caches.
add_custom_command(TARGET tanker POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DSITE=${site} -DSOURCE=${page_sources}/sw.js -P ${CMAKE_SOURCE_DIR}/cmake/WebVersion.cmake)
add_dependencies(tanker tanker_page)
