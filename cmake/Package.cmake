# `make package`: a Debian package of the game. The binary goes to /usr/bin, the content to
# /usr/share/tanker/content (the binary finds it there from any folder), with a menu entry
# and an icon; the profile stays in the player's XDG data folder.
include(GNUInstallDirs)
install(TARGETS tanker RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tanker/content
        PATTERN "*.py" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/src/app/desktop/tanker.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/tanker-icon-256.png
  COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/web/make_icon.py 256 ${CMAKE_BINARY_DIR}/tanker-icon-256.png
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/make_icon.py)
add_custom_target(tanker_icon ALL DEPENDS ${CMAKE_BINARY_DIR}/tanker-icon-256.png)
install(FILES ${CMAKE_BINARY_DIR}/tanker-icon-256.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME tanker.png)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tanker)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_VENDOR "Tanker developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tanker-truck mission game")
set(CPACK_PACKAGE_DESCRIPTION "Ten story missions with a tanker truck: scripted scenes, stops, a clock, damage and fuel gauges, a showroom and AI traffic.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tanker developers <dev@tanker.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tanker)
set(CPACK_SET_DESTDIR OFF)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
include(CPack)
