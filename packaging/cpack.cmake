# One Debian package with both programs and the desktop files:
#   cpack --config <build>/CPackConfig.cmake -G DEB
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME oscivant)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Oscivant developers")
set(CPACK_PACKAGE_CONTACT "The Oscivant developers <maintainers@oscivant.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "biorhythm charts and partner compatibility")
# Debian wants the long description in lines of under 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Oscivant draws the physical, intellectual and emotional biorhythm cycles"
       "of two people over three months and rates how well their cycles agree."
       "The package holds the desktop program oscivant, a window that charts the"
       "cycles and shows the compatibility figures, and the command-line tool"
       "oscivant-chart, which needs no display. It prints the same figures as"
       "text or JSON, writes the chart as a PNG or SVG file and a printable PDF"
       "report, lists critical days as text, CSV or JSON or writes them as an"
       "iCalendar file, and rates every pair of a group as CSV rows or a matrix.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${CPACK_PACKAGE_NAME})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# dpkg-shlibdeps reads the programs' ELF dependencies, so Depends names the
# Qt 6 libraries of the release the package was built on.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The disclaimer fits its box in this condensed serif where the window's own
# typeface is missing, so it is a dependency, not a recommendation; the
# library dependencies found above are added to it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-extra)
# Icon and desktop caches are refreshed by dpkg triggers of the packages that
# own them; no maintainer scripts needed.

configure_file(${CMAKE_CURRENT_LIST_DIR}/cpack_project_config.cmake.in
               ${CMAKE_CURRENT_BINARY_DIR}/cpack_project_config.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/cpack_project_config.cmake)

include(CPack)
