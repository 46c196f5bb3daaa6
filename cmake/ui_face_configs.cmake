# fontconfig files that make one UI face the first choice for sans-serif,
# Qt's default face, on top of the system's own configuration. The tests run
# the window and oscivant-chart under the faces of common desktops with them:
# FONTCONFIG_FILE=${OSCIVANT_UI_FACE_CONFIG_DIR}/<face without blanks>.conf.
# Included by each test folder that uses them; writing them again is harmless.

set(OSCIVANT_UI_FACES "DejaVu Sans" "Noto Sans" "Cantarell" "Liberation Sans")
set(OSCIVANT_UI_FACE_CONFIG_DIR ${PROJECT_BINARY_DIR}/tests/fonts)
foreach(face IN LISTS OSCIVANT_UI_FACES)
  string(REPLACE " " "" id "${face}")
  file(CONFIGURE OUTPUT ${OSCIVANT_UI_FACE_CONFIG_DIR}/${id}.conf @ONLY CONTENT [=[<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="no">/etc/fonts/fonts.conf</include>
  <match target="pattern">
    <test name="family"><string>sans-serif</string></test>
    <edit name="family" mode="prepend_first" binding="strong"><string>@face@</string></edit>
  </match>
</fontconfig>
]=])
endforeach()
