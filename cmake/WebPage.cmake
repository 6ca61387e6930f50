# The browser page: the game's binary as tanker.js + tanker.wasm, its content packed into
# tanker.data (mounted read-only at /content), the page, the manifest and the service worker.
set_target_properties(tanker PROPERTIES SUFFIX ".js")
target_compile_options(tanker_warnings INTERFACE -Wno-deprecated-experimental-coroutine)
target_link_options(tanker PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sSTACK_SIZE=1048576
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','callMain']"
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['$autoResumeAudioContext','$dynCall']"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${TANKER_WEB_FONT_FILE}@${TANKER_FONT}"
  --exclude-file "*.py")
