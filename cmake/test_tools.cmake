# The programs the tests and checks run, each looked up once, here; the
# tests get them by these variables.
find_program(OSCIVANT_READELF readelf REQUIRED)
if(OSCIVANT_BUILD_TESTS)
  find_program(OSCIVANT_XVFB_RUN xvfb-run REQUIRED)
  find_program(OSCIVANT_CLANG_FORMAT clang-format REQUIRED)
  # The format check lists the tracked sources with git when there is one.
  find_program(OSCIVANT_GIT git)
  # Debian's interpreter, which has Debian's iCalendar library, rather than
  # whichever python3 comes first on PATH.
  find_program(OSCIVANT_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
  find_program(OSCIVANT_DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
  find_program(OSCIVANT_APPSTREAMCLI appstreamcli REQUIRED)
  find_program(OSCIVANT_DPKG_DEB dpkg-deb REQUIRED)
  find_program(OSCIVANT_DPKG_PARSECHANGELOG dpkg-parsechangelog REQUIRED)
  find_program(OSCIVANT_LINTIAN lintian REQUIRED)
  find_program(OSCIVANT_HARDENING_CHECK hardening-check REQUIRED)
  find_program(OSCIVANT_XPROP xprop REQUIRED)
  find_program(OSCIVANT_WINDRES x86_64-w64-mingw32-windres REQUIRED)
endif()
