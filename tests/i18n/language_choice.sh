#!/bin/sh
# The window and oscivant-chart choose the same language from the same
# environment, the one expected: language_choice.sh <language_probe>
probe=$1
status=0
# expected  LANGUAGE        LC_ALL        LC_MESSAGES   LANG
while read -r expected language all messages lang; do
  [ "$expected" = "#" ] && continue
  set --
  for pair in "LANGUAGE=$language" "LC_ALL=$all" "LC_MESSAGES=$messages" "LANG=$lang"; do
    case $pair in *=-) ;; *) set -- "$@" "$pair" ;; esac
  done
  got=$(env -i "$@" "$probe")
  if [ "$got" != "$expected $expected" ]; then
    echo "FAIL: $* gives '$got' (window cli), expected $expected for both"
    status=1
  fi
done <<'CASES'
# -  stands for an unset variable
en - - - -
en - - - C
en - - - POSIX
en - - - C.UTF-8
de de - - C.UTF-8
en de C - C.UTF-8
en - - - en_US.UTF-8
de - - - de_DE.UTF-8
de - - - de_CH.UTF-8
ru - ru_RU.UTF-8 - en_US.UTF-8
ru - - ru_RU.UTF-8 en_US.UTF-8
en - C - de_DE.UTF-8
en de - - C
en de:fr - - -
fr sv:fr_CA:de - - sv_SE.UTF-8
en sv:da - - sv_SE.UTF-8
en en_GB:de - - de_DE.UTF-8
pt_BR - - - pt_BR.UTF-8
es pt_PT:es - - pt_PT.UTF-8
zh_CN - - - zh_CN.UTF-8
zh_CN zh_SG - - zh_SG.UTF-8
pl zh_TW:pl - - zh_TW.UTF-8
nl - - - nl_BE.UTF-8
it it - - fr_FR.UTF-8
CASES
exit $status
