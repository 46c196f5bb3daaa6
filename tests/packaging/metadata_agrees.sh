#!/usr/bin/env bash
# The desktop entry, the AppStream file, the Windows manifest, the manual
# pages, the Debian package and the licence name the application id, the
# version and the homepage that CMake declares: resources folder $1,
# project version $2, application id $3, debian folder $4, licence file
# $5, homepage $6, then the manual pages.
set -euo pipefail
resources=$1 version=$2 id=$3 debian=$4 license=$5 homepage=$6
shift 6
entry=$resources/$id.desktop
metainfo=$resources/$id.metainfo.xml

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
tag() { sed -n "s|.*<$1[^>]*>\([^<]*\)</$1>.*|\1|p" "$metainfo"; }

[[ $(tag id) == "$id" ]] || fail "metainfo id '$(tag id)'"
[[ $(tag launchable) == "$id.desktop" ]] || fail "launchable '$(tag launchable)'"
[[ $(sed -n 's/^Icon=//p' "$entry") == "$id" ]] || fail "desktop Icon= is not $id"

exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
tag binary | grep -qx "$exec" || fail "Exec=$exec is not among the provided binaries"

# The newest release comes first; it must be the version being built.
newest=$(grep -o '<release [^>]*version="[^"]*"' "$metainfo" | head -1 | sed 's/.*version="\([^"]*\)"/\1/')
[[ "$newest" == "$version" ]] || fail "newest release is '$newest', project version is $version"

# Windows wants four numbers in the manifest.
manifest=$(grep -o '<assemblyIdentity [^>]*>' "$resources/oscivant.manifest")
[[ $manifest == *" name=\"$id\""* ]] || fail "manifest: $manifest does not name $id"
[[ $manifest == *" version=\"$version.0\""* ]] || fail "manifest: $manifest is not version $version.0"

# The Debian changelog's newest entry is this release, and the AppStream
# file lists every release of the changelog, newest first, on the same days.
changelog=$debian/changelog
[[ $(dpkg-parsechangelog -l "$changelog" -S Version) == "$version" ]] ||
  fail "newest changelog entry is $(dpkg-parsechangelog -l "$changelog" -S Version), project version is $version"
logged=$(dpkg-parsechangelog -l "$changelog" --all --format rfc822 |
  awk '/^Version: / { v = $2 } /^Date: / { sub(/^Date: /, ""); print v " " $0 }' |
  while read -r v date; do echo "$v $(date -u -d "$date" +%F)"; done)
listed=$(grep -o '<release [^>]*>' "$metainfo" |
  sed 's/.*version="\([^"]*\)".*date="\([^"]*\)".*/\1 \2/')
[[ -n $logged && "$logged" == "$listed" ]] ||
  fail "metainfo releases ($(tr '\n' ';' <<<"$listed")) are not the changelog's ($(tr '\n' ';' <<<"$logged"))"
released=$(head -1 <<<"$logged" | cut -d' ' -f2)

for page in "$@"; do
  # .TH NAME SECTION DATE SOURCE MANUAL: the date is the release's, the
  # source names the package and its version.
  fields=$(sed -n 's/^\.TH [^ ]* [^ ]* "\([^"]*\)" "\([^"]*\)".*/\1|\2/p' "$page")
  [[ "$fields" == "$released|oscivant $version" ]] ||
    fail "$page: .TH date and source are '$fields', not '$released|oscivant $version'"
done

# One homepage everywhere; the screenshots are files of this tree, each
# with a caption for software centres to show.
listed_homepage=$(sed -n 's|.*<url type="homepage">\([^<]*\)</url>.*|\1|p' "$metainfo")
[[ "$listed_homepage" == "$homepage" ]] || fail "metainfo homepage '$listed_homepage' is not $homepage"
[[ $(sed -n 's/^Homepage: //p' "$debian/control") == "$homepage" ]] || fail "debian/control Homepage is not $homepage"
shots=$(grep -c '<screenshot[ >]' "$metainfo")
[[ $shots -ge 1 && $(grep -c '<caption>[^<]' "$metainfo") == "$shots" ]] || fail "not every screenshot has a caption"
while IFS= read -r image; do
  file=${image#*/raw/main/}
  [[ $file != "$image" && -f "$resources/../$file" ]] || fail "screenshot $image is no file of this tree"
done < <(tag image)

# Bug reports go to one place.
tracker=$(sed -n 's|.*<url type="bugtracker">\([^<]*\)</url>.*|\1|p' "$metainfo")
[[ -n $tracker && $(sed -n 's/^Bug-Database: //p' "$debian/upstream/metadata") == "$tracker" ]] ||
  fail "debian/upstream/metadata Bug-Database is not the metainfo's bug tracker $tracker"

# debian/copyright carries the licence text of LICENSE: each line indented
# by one blank, an empty line written as " .".
# The text follows the stand-alone License: paragraph, the last of them.
copied=$(awk '/^License: MIT$/ { text = ""; on = 1; next } on && /^ / { text = text $0 "\n"; next } { on = 0 }
  END { printf "%s", text }' "$debian/copyright" |
  sed 's/^ //; s/^\.$//')
original=$(sed -n '/^Permission is hereby/,$p' "$license")
[[ "$copied" == "$original" ]] || { diff <(echo "$original") <(echo "$copied") >&2; fail "debian/copyright's MIT text is not LICENSE's"; }

# Software centres show the licence from the metainfo file.
[[ $(head -1 "$license") == "MIT License" ]] || fail "$license is not the MIT licence"
[[ $(tag project_license) == MIT ]] || fail "metainfo project_license '$(tag project_license)', not MIT"
echo "desktop entry, metainfo, manifest, Debian changelog and control, the manual pages ($#) agree on $id $version of $released, $homepage, licence MIT"
