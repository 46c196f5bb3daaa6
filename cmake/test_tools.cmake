# The programs the tests and checks run, each looked up once, here; the
# tests get them by these variables.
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
  # Real key presses through XTEST, as a keyboard gives them.
  find_program(OSCIVANT_XDOTOOL xdotool REQUIRED)
  # Calendars read by libical's strict parser (its development files).
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(OSCIVANT_LIBICAL REQUIRED IMPORTED_TARGET libical)
  # Spreadsheets opened by LibreOffice; the test says so and skips without it.
  find_program(OSCIVANT_SOFFICE soffice)
endif()
