# The programs the build, the tests and the checks run, each looked up once,
# here; the folders get them by these variables.
# The catalogues' compiler, for the build's catalogues and the tests' fixtures.
find_program(OSCIVANT_MSGFMT msgfmt REQUIRED)
# The guide's translator, which applies po/guide/<language>.po to the guide.
find_program(OSCIVANT_PO4A_TRANSLATE po4a-translate REQUIRED)
# The translated manual pages tidied after po4a (po4a needs Perl anyway).
find_program(OSCIVANT_PERL perl REQUIRED)
# Compiles po into the catalogue mo (--check: formats and plural forms agree
# with the English text).
function(oscivant_compile_catalogue po mo)
  cmake_path(GET mo PARENT_PATH folder)
  add_custom_command(
    OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${OSCIVANT_MSGFMT} --check -o ${mo} ${po}
    DEPENDS ${po}
    VERBATIM ${ARGN})
endfunction()
# Each tier asks only for what its tests run (OSCIVANT_TEST_TIER).
find_program(OSCIVANT_READELF readelf REQUIRED)
# The middle tier, which the Debian package's build runs: its tools are
# <!nocheck> build dependencies in debian/control.
if(OSCIVANT_BUILD_TESTS AND OSCIVANT_TEST_TIER MATCHES "^(build|full)$")
  # Debian's interpreter, which has Debian's iCalendar library and the AT-SPI
  # bindings, rather than whichever python3 comes first on PATH.
  find_program(OSCIVANT_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
  # The PDF read back: the tests run poppler's tools by name.
  find_program(OSCIVANT_PDFTOTEXT pdftotext REQUIRED)
endif()
# The developer's tools and the window on a display.
if(OSCIVANT_BUILD_TESTS AND OSCIVANT_TEST_TIER STREQUAL full)
  find_program(OSCIVANT_XVFB_RUN xvfb-run REQUIRED)
  find_program(OSCIVANT_CLANG_FORMAT clang-format REQUIRED)
  # The guide read back: its information and fonts.
  find_program(OSCIVANT_PDFINFO pdfinfo REQUIRED)
  find_program(OSCIVANT_PDFFONTS pdffonts REQUIRED)
  # The format check lists the tracked sources with git when there is one.
  find_program(OSCIVANT_GIT git)
  find_program(OSCIVANT_DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
  find_program(OSCIVANT_APPSTREAMCLI appstreamcli REQUIRED)
  find_program(OSCIVANT_DPKG_DEB dpkg-deb REQUIRED)
  find_program(OSCIVANT_DPKG_PARSECHANGELOG dpkg-parsechangelog REQUIRED)
  find_program(OSCIVANT_LINTIAN lintian REQUIRED)
  find_program(OSCIVANT_HARDENING_CHECK hardening-check REQUIRED)
  find_program(OSCIVANT_XPROP xprop REQUIRED)
  # The window's clipboard read back from outside.
  find_program(OSCIVANT_XCLIP xclip REQUIRED)
  find_program(OSCIVANT_WINDRES x86_64-w64-mingw32-windres REQUIRED)
  # The Debian package built, checked and installed into a scratch root as
  # a plain user.
  find_program(OSCIVANT_DPKG_BUILDPACKAGE dpkg-buildpackage REQUIRED)
  find_program(OSCIVANT_DH dh REQUIRED)
  find_program(OSCIVANT_MANDOC mandoc REQUIRED)
  find_program(OSCIVANT_FAKEROOT fakeroot REQUIRED)
  # The window read through AT-SPI: a D-Bus session of its own and a window
  # manager that makes the window the active one.
  find_program(OSCIVANT_DBUS_RUN_SESSION dbus-run-session REQUIRED)
  find_program(OSCIVANT_OPENBOX openbox REQUIRED)
  # Real key events (XTEST) and the screen read back, for the window on a
  # scaled screen.
  find_program(OSCIVANT_XDOTOOL xdotool REQUIRED)
  find_program(OSCIVANT_IMPORT import PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
  find_program(OSCIVANT_CONVERT convert PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
  # Calendars read by libical's strict parser (its development files).
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(OSCIVANT_LIBICAL REQUIRED IMPORTED_TARGET libical)
  # Spreadsheets opened by LibreOffice; the test says so and skips without it.
  find_program(OSCIVANT_SOFFICE soffice)
endif()
