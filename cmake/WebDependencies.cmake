# The browser build's libraries, under the same target names the desktop build finds on the
# system: compiled libraries from the wasm prefix that tools/web/build_deps.sh fills, and the
# header-only ones copied from the machine's Debian packages (their headers are plain C++).
set(TANKER_WEB_DEPS "" CACHE PATH "The wasm prefix of tools/web/build_deps.sh")
if(NOT EXISTS "${TANKER_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "No wasm libraries in TANKER_WEB_DEPS='${TANKER_WEB_DEPS}': run `make web`")
endif()
set(web_lib ${TANKER_WEB_DEPS}/lib)
set(web_include ${TANKER_WEB_DEPS}/include)

# Header-only libraries: only their own folders, never the host's C library headers.
set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
foreach(dir glm nlohmann spdlog fmt CLI stb)
  if(NOT EXISTS ${host_headers}/${dir})
    file(COPY /usr/include/${dir} DESTINATION ${host_headers})
  endif()
endforeach()

function(web_interface name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} SYSTEM INTERFACE ${host_headers} ${web_include} ${ARGN})
endfunction()
web_interface(glm::glm)
web_interface(nlohmann_json::nlohmann_json)
web_interface(CLI11::CLI11)
web_interface(fmt::fmt)
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)
web_interface(spdlog::spdlog)
target_compile_definitions(spdlog::spdlog INTERFACE SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY
                                                    SPDLOG_NO_THREAD_ID SPDLOG_NO_TLS)

function(web_library name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} SYSTEM INTERFACE ${web_include} ${ARGV2})
  set(libs ${ARGV1})
  list(TRANSFORM libs PREPEND ${web_lib}/lib)
  list(TRANSFORM libs APPEND .a)
  target_link_libraries(${name} INTERFACE ${libs})
endfunction()
web_library(SQLite::SQLite3 "sqlite3")
web_library(pugixml::pugixml "pugixml")
web_library(PkgConfig::BULLET "BulletDynamics;BulletCollision;LinearMath" ${web_include}/bullet)
web_library(PkgConfig::SDL2 "SDL2_ttf;SDL2_mixer;SDL2;freetype" ${web_include}/SDL2)
# WebGL 2 through emscripten's GLES 3 headers: nothing to link beyond the flags below.
add_library(PkgConfig::EPOXY INTERFACE IMPORTED GLOBAL)
target_link_options(PkgConfig::EPOXY INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFULL_ES3=1)

set(RECAST_INCLUDE_DIR ${web_include})
set(RECAST_LIBRARY ${web_lib}/libRecast.a)
set(DETOUR_LIBRARY ${web_lib}/libDetour.a)
set(DETOUR_CROWD_LIBRARY ${web_lib}/libDetourCrowd.a)
set(STB_INCLUDE_DIR ${host_headers}/stb)
# tinygltf is one header (Debian's libtinygltf-dev), compiled into the platform library:
# its folder alone, so that no other host header comes with it.
file(COPY /usr/include/tiny_gltf.h DESTINATION ${CMAKE_BINARY_DIR}/tinygltf)
set(TINYGLTF_INCLUDE_DIR ${CMAKE_BINARY_DIR}/tinygltf)
# The font is packed with the content; this is its path in the page's file system.
set(TANKER_FONT /fonts/DejaVuSans.ttf)
set(TANKER_WEB_FONT_FILE /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)

# libc++ 13 of Debian's emscripten keeps coroutines under <experimental/coroutine>;
# the shim folder gives them their C++20 names.
set(TANKER_WEB_COMPAT ${CMAKE_SOURCE_DIR}/src/platform/web/compat)
add_compile_options(-fexceptions "SHELL:-isystem ${TANKER_WEB_COMPAT}")
add_link_options(-fexceptions)

# CMake 3.25 knows no whole-archive linking for emscripten; wasm-ld takes the GNU flags.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
