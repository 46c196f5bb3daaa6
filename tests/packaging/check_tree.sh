# Sourced by the install and package tests: checks an installed tree under
# $1 (the root that holds usr/) against the expected file list $2.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

check_file_list() {
  local root=$1 expected=$2 manual_languages=${3:-}
  local want got multiarch listed language
  # @MULTIARCH@ is the system's multiarch folder name, e.g. x86_64-linux-gnu;
  # a line with @MANUAL_LANGUAGE@ stands for one line per language of $3
  # (separated by ';'), those with translated manual pages.
  multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
  listed=$(grep -v '^#' "$expected" | grep -v '^$' | sed "s|@MULTIARCH@|$multiarch|g")
  want=$(grep -v '@MANUAL_LANGUAGE@' <<<"$listed" || true)
  for language in ${manual_languages//;/ }; do
    want+=$'\n'$(grep '@MANUAL_LANGUAGE@' <<<"$listed" | sed "s|@MANUAL_LANGUAGE@|$language|g")
  done
  want=$(LC_ALL=C sort <<<"$want")
  got=$(cd "$root" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)
  if [[ "$want" != "$got" ]]; then
    echo "installed files differ from $expected (< expected, > installed):" >&2
    diff <(echo "$want") <(echo "$got") >&2 || true
    fail "file list"
  fi
}

# Width and height from a PNG's IHDR chunk (big-endian words at bytes 16 and 20).
png_size() {
  local b
  read -r -a b < <(od -An -tu1 -j16 -N8 "$1")
  echo "$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))x$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))"
}

# An installed program: stripped, no library search path, and hardened as
# Debian's build flags ask.
check_installed_program() {
  local program=$1 sections dynamic report unprotected
  sections=$(readelf -S "$program")
  grep -q '\.symtab' <<<"$sections" && fail "$program is not stripped"
  dynamic=$(readelf -d "$program")
  if grep -E '\((RPATH|RUNPATH)\)' <<<"$dynamic"; then
    fail "$program carries a library search path"
  fi
  # Control-flow protection is left out: Debian 12's C start-up files lack
  # it, so no program linked against them can have it, and dpkg-buildflags
  # does not ask for it.
  if ! report=$(hardening-check --nocfprotection --verbose "$program"); then
    # A program whose only fortifiable calls are memcpy and its kin, with
    # sizes no compiler can know, shows no checked call; lintian leaves
    # these functions out of its own check for that reason.
    unprotected=$(sed -n 's/^\s*unprotected: //p' <<<"$report" | grep -vxE 'w?mem(cpy|move|set)' || true)
    if [[ -n "$unprotected" ]] || ! hardening-check --nocfprotection --nofortify "$program" >/dev/null; then
      echo "$report" >&2
      fail "$program is not hardened"
    fi
  fi
}

# A program or module of ours uses the system's shared C++ runtime and
# carries no copy of its own: a copy would miss the system's fixes to it, and
# beside the shared one that Qt loads it makes two in one process. The C++
# runtime's own terminate handler text is a part of any copy linked in.
check_one_cxx_runtime() {
  local file=$1 needed marker='terminate called after throwing an instance of'
  needed=$(readelf -d "$file" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
  grep -qx 'libstdc++.so.6' <<<"$needed" || fail "$file does not use the shared C++ runtime (needs: $(tr '\n' ' ' <<<"$needed"))"
  [[ $(ldd "$file" | grep -c 'libstdc++') == 1 ]] || { ldd "$file" >&2; fail "$file loads more than one C++ runtime"; }
  local runtime
  runtime=$(ldd "$file" | sed -n 's/.*libstdc++.so.6 => \([^ ]*\).*/\1/p')
  grep -qF "$marker" "$runtime" || fail "the shared C++ runtime $runtime has no '$marker'; the check for a copy needs another mark"
  if grep -qF "$marker" "$file"; then fail "$file carries a copy of the C++ runtime"; fi
}

check_tree_contents() {
  local root=$1
  local share=$root/usr/share

  # A library that only the build tree has (a shared library of ours, say)
  # would leave the installed program unable to start.
  for program in "$root"/usr/bin/*; do
    [[ -x "$program" ]] || fail "$program is not executable"
    if ldd "$program" | grep -q 'not found'; then
      ldd "$program" >&2
      fail "$program needs libraries the system does not have"
    fi
    check_installed_program "$program"
    check_one_cxx_runtime "$program"
    # Every program has its manual page (compressed in the package).
    local page text
    page=$share/man/man1/$(basename "$program").1
    if [[ -f $page.gz ]]; then
      text=$(zcat "$page.gz") || fail "$page.gz is not gzip"
    else
      text=$(cat "$page") || fail "no manual page $page"
    fi
    [[ $text =~ ^\.(TH|\\\") ]] || fail "$page is not roff"
  done
  # The translated manual pages: roff in UTF-8, which man-db reads as it is.
  for page in "$share"/man/*/man1/*.1*; do
    [[ -f $page && $page != */man/man1/* ]] || continue
    if [[ $page == *.gz ]]; then text=$(zcat "$page") || fail "$page is not gzip"; else text=$(cat "$page"); fi
    [[ $text =~ ^\.\\\"\ -\*-\ coding:\ UTF-8 ]] || fail "$page does not begin with its coding line"
    iconv -f UTF-8 -t UTF-8 <<<"$text" >/dev/null || fail "$page is not UTF-8"
  done

  # oscivant-chart's drawing module, held to the programs' rules, and found
  # by the installed program: it draws a PNG from where it was installed.
  local modules=("$root"/usr/lib/*/oscivant/*.so)
  [[ -f "${modules[0]}" ]] || fail "no drawing module in $root/usr/lib/*/oscivant"
  for module in "${modules[@]}"; do
    [[ -x "$module" ]] && fail "$module is executable"
    if ldd "$module" | grep -q 'not found'; then
      ldd "$module" >&2
      fail "$module needs libraries the system does not have"
    fi
    check_installed_program "$module"
    check_one_cxx_runtime "$module"
  done
  local drawn
  drawn=$(mktemp -d)
  env -u LD_LIBRARY_PATH "$root/usr/bin/oscivant-chart" --you 12/05/1990 --them 13/05/1990 \
    --today 2025-03-15 --png "$drawn/chart.png" >/dev/null || fail "the installed oscivant-chart drew no PNG"
  [[ $(png_size "$drawn/chart.png") == 800x350 ]] || fail "the installed oscivant-chart's PNG is not 800x350"
  rm -rf "$drawn"

  # An icon in the wrong size folder is scaled by the desktop and looks blurred.
  for icon in "$share"/icons/hicolor/*x*/apps/*.png; do
    local folder size
    folder=$(basename "$(dirname "$(dirname "$icon")")")
    [[ $(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "$icon is not a PNG"
    size=$(png_size "$icon")
    [[ "$size" == "$folder" ]] || fail "$icon is $size, installed as $folder"
  done
  grep -q '<svg' "$share"/icons/hicolor/scalable/apps/*.svg || fail "scalable icon is not SVG"

  # The desktop entry must start an installed program and name an installed icon.
  local entry exec icon
  entry=$share/applications/org.oscivant.Oscivant.desktop
  exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [[ -x "$root/usr/bin/$exec" ]] || fail "Exec=$exec is not an installed program"
  compgen -G "$share/icons/hicolor/*/apps/$icon.*" >/dev/null || fail "Icon=$icon is not installed"

  # The desktop shows both in the languages the catalogues are installed for.
  local catalogue language
  for catalogue in "$share"/locale/*/LC_MESSAGES/oscivant.mo; do
    language=$(basename "$(dirname "$(dirname "$catalogue")")")
    grep -q "^Comment\[$language\]=." "$entry" || fail "the installed desktop entry has no $language comment"
    grep -q "<summary xml:lang=\"$language\">" "$share/metainfo/org.oscivant.Oscivant.metainfo.xml" ||
      fail "the installed AppStream file has no $language summary"
  done

  # Software centres read the installed metainfo together with the desktop
  # entry it launches; --strict fails on warnings such as a missing entry.
  appstreamcli validate-tree --no-net --strict "$root" >&2 || fail "appstreamcli validate-tree"
}
