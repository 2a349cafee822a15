# Installing the game the way Debian files a game, and the .deb built from it (CPack).
#
#   games/skewers                                the program; it finds its archives at ../share/skewers
#   share/skewers/{font,gameatlas,sound,mainqx03} and Resources/
#   share/icons/hicolor/<N>x<N>/apps/skewers.png, share/icons/hicolor/scalable/apps/skewers.svg
#   share/applications/skewers.desktop, share/metainfo/com.yumigames.skewers.metainfo.xml
#   share/man/man6/skewers.6.gz, share/doc/skewers/{copyright,changelog.gz}
#
# The home page, bug tracker and maintainer are facts about whoever publishes the package: they
# are empty unless configured, and then every file leaves them out. The maintainer also comes
# from DEBFULLNAME and DEBEMAIL, as Debian's own tools take it.
include(GNUInstallDirs)
set(SKEWERS_INSTALL_GAMESDIR games)  # Debian's folder of games' programs

set(SKEWERS_HOMEPAGE "" CACHE STRING "the game's home page (AppStream, package); empty: none")
set(SKEWERS_BUGTRACKER "" CACHE STRING "where players report bugs (AppStream); empty: none")
set(SKEWERS_MAINTAINER "" CACHE STRING "the package's maintainer, \"Name <address>\"; empty: DEBFULLNAME <DEBEMAIL>")
set(maintainer "${SKEWERS_MAINTAINER}")
if(NOT maintainer AND DEFINED ENV{DEBEMAIL})
  set(maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
  string(STRIP "${maintainer}" maintainer)
endif()

# The release date of this version: the last commit's date, so rebuilds of one commit agree.
execute_process(COMMAND git -C ${CMAKE_SOURCE_DIR} log -1 --format=%cs
                OUTPUT_VARIABLE SKEWERS_RELEASE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
execute_process(COMMAND git -C ${CMAKE_SOURCE_DIR} log -1 --format=%cD
                OUTPUT_VARIABLE SKEWERS_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT SKEWERS_RELEASE_DATE)
  string(TIMESTAMP SKEWERS_RELEASE_DATE "%Y-%m-%d" UTC)
  string(TIMESTAMP SKEWERS_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
endif()

# The optional lines of the generated files: present only for what is configured.
set(SKEWERS_METAINFO_URLS "")
if(SKEWERS_HOMEPAGE)
  string(APPEND SKEWERS_METAINFO_URLS "  <url type=\"homepage\">${SKEWERS_HOMEPAGE}</url>\n")
endif()
if(SKEWERS_BUGTRACKER)
  string(APPEND SKEWERS_METAINFO_URLS "  <url type=\"bugtracker\">${SKEWERS_BUGTRACKER}</url>\n")
endif()
set(SKEWERS_COPYRIGHT_CONTACT "")
set(SKEWERS_CHANGELOG_TRAILER "")
if(maintainer)
  set(SKEWERS_COPYRIGHT_CONTACT "Upstream-Contact: ${maintainer}\n")
  set(SKEWERS_CHANGELOG_TRAILER "\n -- ${maintainer}  ${SKEWERS_CHANGELOG_DATE}\n")
endif()

set(DIST_DIR ${CMAKE_SOURCE_DIR}/dist/linux)
set(DIST_OUT ${CMAKE_BINARY_DIR}/dist)
configure_file(${DIST_DIR}/com.yumigames.skewers.metainfo.xml.in ${DIST_OUT}/com.yumigames.skewers.metainfo.xml @ONLY)
configure_file(${DIST_DIR}/skewers.6.in ${DIST_OUT}/skewers.6 @ONLY)
configure_file(${DIST_DIR}/copyright.in ${DIST_OUT}/copyright @ONLY)

# Debian wants the man page and the changelog compressed with gzip -9n (no name, no time).
find_program(GZIP_PROGRAM gzip REQUIRED)
add_custom_command(OUTPUT ${DIST_OUT}/skewers.6.gz
  COMMAND ${GZIP_PROGRAM} -9nc ${DIST_OUT}/skewers.6 > ${DIST_OUT}/skewers.6.gz
  DEPENDS ${DIST_OUT}/skewers.6 VERBATIM)
configure_file(${DIST_DIR}/changelog.in ${DIST_OUT}/changelog @ONLY)
add_custom_command(OUTPUT ${DIST_OUT}/changelog.gz
  COMMAND ${GZIP_PROGRAM} -9nc ${DIST_OUT}/changelog > ${DIST_OUT}/changelog.gz
  DEPENDS ${DIST_OUT}/changelog VERBATIM)
add_custom_target(skewers_dist ALL DEPENDS ${DIST_OUT}/skewers.6.gz ${DIST_OUT}/changelog.gz)

# Debian files games under /usr/games, and nowhere else.
install(TARGETS skewers RUNTIME DESTINATION ${SKEWERS_INSTALL_GAMESDIR})
# A stripped install (the .deb) also drops the compiler's .comment notes, as Debian's dh_strip does.
find_program(SKEWERS_OBJCOPY NAMES objcopy ${CMAKE_OBJCOPY})
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${SKEWERS_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${SKEWERS_INSTALL_GAMESDIR}/skewers\" COMMAND_ERROR_IS_FATAL ANY)
  endif()")
foreach(archive IN LISTS SKEWERS_ARCHIVES)
  install(FILES ${SKEWERS_PACKAGE_DIR}/${archive} DESTINATION ${CMAKE_INSTALL_DATADIR}/skewers)
endforeach()
install(DIRECTORY ${SKEWERS_PACKAGE_DIR}/Resources DESTINATION ${CMAKE_INSTALL_DATADIR}/skewers)
foreach(size IN LISTS SKEWERS_ICON_SIZES)
  install(FILES ${CMAKE_BINARY_DIR}/icons/icon-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME skewers.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/assets/art/icon/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME skewers.svg)
install(FILES ${DIST_DIR}/skewers.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${DIST_OUT}/com.yumigames.skewers.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${DIST_OUT}/skewers.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The doc folder is named after the package, as Debian wants.
install(FILES ${DIST_OUT}/copyright ${DIST_OUT}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/skewers)

# The .deb: scripts/package.sh builds it as skewers_<version>_amd64.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME skewers)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Yumi Games")
set(CPACK_PACKAGE_CONTACT "${maintainer}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game: grill a skewer for every customer")
set(CPACK_PACKAGE_DESCRIPTION "Ingredient pieces climb the lanes of a grill on a countdown. Step
time forward, or nudge one piece a row, and when every piece stands on the
same row they make a skewer for the waiting customer. Seven difficulties,
in English and Chinese.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(SKEWERS_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${SKEWERS_HOMEPAGE})
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# package.sh builds only what the package holds; the tests and benchmarks of the same build
# tree are not needed for it.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
