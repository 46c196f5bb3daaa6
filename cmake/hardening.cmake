# Compiler and linker flags for every target through oscivant_options:
# the hardening Debian builds its packages with (what `dpkg-buildflags`
# gives with hardening=+all), no library search path, and no build folder
# in the programs so that two builds of one commit give the same bytes.

# Position-independent executables, so the loader can place them anywhere.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# The flags are those of GCC and clang for ELF systems; Debian's set.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  target_compile_options(oscivant_options INTERFACE
    -fstack-protector-strong -Wformat -Werror=format-security -Wdate-time)
  # _FORTIFY_SOURCE needs an optimised build (glibc warns otherwise), and its
  # checked calls would go round the sanitizers' interceptors.
  if(NOT OSCIVANT_SANITIZE AND NOT OSCIVANT_BUILD_FUZZ)
    target_compile_options(oscivant_options INTERFACE
      "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  endif()
  # Full RELRO: relocations are resolved at start and then made read-only.
  target_link_options(oscivant_options INTERFACE LINKER:-z,relro LINKER:-z,now)
endif()

# No install RUNPATH (Qt's usual set-up asks for $ORIGIN and $ORIGIN/../lib),
# so CMake pads no build-tree program with empty entries to make room for
# one; the loader would read an empty entry as the current folder. Qt is on
# the system's path and the project's libraries are static, so neither
# program needs a search path at all.
set(CMAKE_INSTALL_RPATH "")

# Debug information and __FILE__ name files relative to the source or the
# build folder (the compiler's working folder is the build folder). The
# build folder comes last: it may lie inside the source folder, and the last
# matching map wins.
target_compile_options(oscivant_options INTERFACE
  -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
  -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
