# Installs the program as a Linux desktop program (desktop entry, icons, AppStream data,
# manual pages, license and changelog) and describes its Debian package for CPack:
#   cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr
#   cmake --build build-deb --target package      (or: cd build-deb && cpack -G DEB)
# Every install() rule of the project goes into the one package, whichever folder it is
# in: CPack packs all components together (monolithic install). A rule needs no COMPONENT; its DESTINATION
# should be one of GNUInstallDirs' folders (for a command: ${CMAKE_INSTALL_BINDIR}, the
# default of install(TARGETS)).

set(DVX_PACKAGE_NAME vovidaridid-dvx09)
set(DVX_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(DVX_PACKAGING_OUT ${PROJECT_BINARY_DIR}/packaging)

# The project has no web site of its own: the reserved example domain stands in for it
# until a publisher sets the real addresses.
set(DVX_SCREENSHOT_URL "https://example.org/vovidaridid-dvx09/docs/screenshot.png"
  CACHE STRING "Web address of the screenshot (docs/screenshot.png) named by the AppStream data")
set(DVX_HOMEPAGE_URL "" CACHE STRING "Web address of the project's home page, if it has one")
set(DVX_MAINTAINER "Vovidaridid DVX09 developers <vovidaridid-dvx09@example.org>"
  CACHE STRING "Maintainer of the Debian package")

# The changelog's newest entry must be this version: a new version needs its entry. The
# release date of the AppStream data is that entry's date.
file(STRINGS ${DVX_PACKAGING_DIR}/changelog dvx_changelog_head LIMIT_COUNT 1)
if(NOT dvx_changelog_head MATCHES "^${DVX_PACKAGE_NAME} \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "tools/packaging/changelog has no entry for version ${PROJECT_VERSION} on top")
endif()
file(STRINGS ${DVX_PACKAGING_DIR}/changelog dvx_changelog_date REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX MATCH "[A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+)" _ "${dvx_changelog_date}")
set(dvx_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND dvx_months "${CMAKE_MATCH_2}" dvx_month)
math(EXPR dvx_month "${dvx_month} + 1" OUTPUT_FORMAT DECIMAL)
string(LENGTH "${dvx_month}" dvx_len)
if(dvx_len EQUAL 1)
  set(dvx_month "0${dvx_month}")
endif()
set(dvx_day "${CMAKE_MATCH_1}")
string(LENGTH "${dvx_day}" dvx_len)
if(dvx_len EQUAL 1)
  set(dvx_day "0${dvx_day}")
endif()
set(DVX_RELEASE_DATE "${CMAKE_MATCH_3}-${dvx_month}-${dvx_day}")

if(DVX_HOMEPAGE_URL)
  set(DVX_METAINFO_URL "  <url type=\"homepage\">${DVX_HOMEPAGE_URL}</url>\n")
endif()
configure_file(${DVX_PACKAGING_DIR}/${DVX_APP_ID}.metainfo.xml.in
  ${DVX_PACKAGING_OUT}/${DVX_APP_ID}.metainfo.xml @ONLY)

# The PNG icons are drawn from the one SVG source; the changelog and the manual pages are
# compressed as Debian wants them (no time stamp, best compression).
find_program(DVX_RSVG_CONVERT rsvg-convert REQUIRED)
set(dvx_generated ${DVX_PACKAGING_OUT}/changelog.gz)
add_custom_command(OUTPUT ${DVX_PACKAGING_OUT}/changelog.gz
  COMMAND gzip -9nc ${DVX_PACKAGING_DIR}/changelog > ${DVX_PACKAGING_OUT}/changelog.gz
  DEPENDS ${DVX_PACKAGING_DIR}/changelog VERBATIM)
foreach(page vovidaridid-dvx09.1 dvx09.1 dvx09-simulator.1)
  add_custom_command(OUTPUT ${DVX_PACKAGING_OUT}/${page}.gz
    COMMAND gzip -9nc ${DVX_PACKAGING_DIR}/${page} > ${DVX_PACKAGING_OUT}/${page}.gz
    DEPENDS ${DVX_PACKAGING_DIR}/${page} VERBATIM)
  list(APPEND dvx_generated ${DVX_PACKAGING_OUT}/${page}.gz)
  install(FILES ${DVX_PACKAGING_OUT}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
foreach(size 48 128 256)
  set(png ${DVX_PACKAGING_OUT}/icons/${size}x${size}/${DVX_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${DVX_PACKAGING_OUT}/icons/${size}x${size}
    COMMAND ${DVX_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${DVX_PACKAGING_DIR}/${DVX_APP_ID}.svg
    DEPENDS ${DVX_PACKAGING_DIR}/${DVX_APP_ID}.svg VERBATIM)
  list(APPEND dvx_generated ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(dvx_packaging_files ALL DEPENDS ${dvx_generated})

install(FILES ${DVX_PACKAGING_DIR}/${DVX_APP_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${DVX_PACKAGING_DIR}/${DVX_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${DVX_PACKAGING_OUT}/${DVX_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The type of the program files (*.d09), which the desktop entry opens; the system's
# shared-mime-info trigger adds it to the database when the package is installed.
install(FILES ${DVX_PACKAGING_DIR}/${DVX_APP_ID}.mime.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${DVX_APP_ID}.xml)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${DVX_PACKAGE_NAME} RENAME copyright)
install(FILES ${DVX_PACKAGING_OUT}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${DVX_PACKAGE_NAME})

# --- The Debian package ---
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${DVX_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Vovidaridid DVX09 developers")
set(CPACK_PACKAGE_CONTACT "${DVX_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_MONOLITHIC_INSTALL ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DVX_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(DVX_HOMEPAGE_URL)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${DVX_HOMEPAGE_URL}")
endif()
# The libraries the binaries link come from dpkg-shlibdeps; the window system's plugin is
# loaded, not linked, and without it the program cannot open its window.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Printing goes through CUPS; Qt's dialogs speak Czech with Qt's translations; the digits
# and the print-out are drawn in Arial or a font with its metrics. The rehearsal's music
# plays through Qt Multimedia (its media module links it, so dpkg-shlibdeps names it);
# its GStreamer backend reads WAV, FLAC and MP3 with the good plugins and OGG with the
# base plugins.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "cups, qt6-translations-l10n, fonts-liberation, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The first line is the synopsis, the rest the long description (CPack indents it and
# marks the empty line as Debian wants).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "programmer for the DVX09 firing device
Prepares the firing program of the DVX09 firing device (a sequence interval
and the times of 24 firings, in steps of 0.05 s) on a large digit display,
keeps it in program files, downloads it from the device and uploads it into
the device over a serial line, and prints it. The program speaks Czech.

Programátor odpalovacího zařízení DVX09: připravuje program zařízení
(sekvenční interval a časy 24 odpalů s krokem 0,05 s) na velkém číselném
displeji, ukládá jej do souborů, načítá jej ze zařízení a ukládá do něj
po sériové lince a tiskne jej.")

include(CPack)
