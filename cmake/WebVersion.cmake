# Writes SITE/sw.js from SOURCE with the bundle's version: the hash of the files it caches.
set(digest "")
foreach(file tanker.js tanker.wasm tanker.data index.html page.js manifest.webmanifest)
  file(SHA256 ${SITE}/${file} one)
  string(APPEND digest ${one})
endforeach()
string(SHA256 version "${digest}")
string(SUBSTRING ${version} 0 16 TANKER_WEB_VERSION)
configure_file(${SOURCE} ${SITE}/sw.js @ONLY)
