#!/usr/bin/env bash
# The desktop entry, the AppStream file, the Windows manifest, the manual
# pages, the upstream NEWS, the Debian package and the licence name the
# application id, the version and the homepage that CMake declares:
# resources folder $1, project version $2, application id $3, debian folder
# $4, licence file $5, homepage $6, NEWS file $7, then the manual pages. In a
# git checkout, the copyright years are those of the tree's history.
set -euo pipefail
resources=$1 version=$2 id=$3 debian=$4 license=$5 homepage=$6 news=$7
shift 7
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

# NEWS holds upstream's releases, each under a line "oscivant VERSION, DAY",
# newest first: the newest is this version, and the AppStream file lists the
# same releases on the same days.
logged=$(sed -n 's/^oscivant \([0-9][0-9.]*\), \([0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\)$/\1 \2/p' "$news")
[[ $(head -1 <<<"$logged" | cut -d' ' -f1) == "$version" ]] ||
  fail "the newest release in $news is '$(head -1 <<<"$logged")', project version is $version"
listed=$(grep -o '<release [^>]*>' "$metainfo" |
  sed 's/.*version="\([^"]*\)".*date="\([^"]*\)".*/\1 \2/')
[[ -n $logged && "$logged" == "$listed" ]] ||
  fail "metainfo releases ($(tr '\n' ';' <<<"$listed")) are not NEWS's ($(tr '\n' ';' <<<"$logged"))"
released=$(head -1 <<<"$logged" | cut -d' ' -f2)
# The Debian package packs this version: its newest changelog entry is a
# Debian revision of it, on or after the release.
changelog=$debian/changelog
packaged=$(dpkg-parsechangelog -l "$changelog" -S Version)
[[ $packaged =~ ^${version//./\\.}-[0-9][0-9a-z.+~]*$ ]] ||
  fail "newest changelog entry is $packaged, not a Debian revision of $version"
packaged_on=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)
[[ ! $packaged_on < $released ]] || fail "the changelog's $packaged ($packaged_on) is older than the release ($released)"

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

# The copyright years run from the first commit's year to the last's.
if git -C "$(dirname "$license")" rev-parse --git-dir >/dev/null 2>&1; then
  years=$(git -C "$(dirname "$license")" log --format=%ad --date=format:%Y | sort -u)
  years=$(head -1 <<<"$years")$([[ $(wc -l <<<"$years") -gt 1 ]] && echo "-$(tail -1 <<<"$years")")
  [[ $(sed -n 3p "$license") == "Copyright (c) $years The Oscivant developers" ]] ||
    fail "$license: '$(sed -n 3p "$license")', the history's years are $years"
  stated=$(sed -n 's/^Copyright: //p' "$debian/copyright" | sort -u)
  [[ "$stated" == "$years The Oscivant developers" ]] ||
    fail "debian/copyright's years ($(tr '\n' ';' <<<"$stated")) are not the history's ($years)"
else
  echo "not a git checkout: the copyright years are not compared with a history"
fi

# Software centres show the licence from the metainfo file.
[[ $(head -1 "$license") == "MIT License" ]] || fail "$license is not the MIT licence"
[[ $(tag project_license) == MIT ]] || fail "metainfo project_license '$(tag project_license)', not MIT"
echo "desktop entry, metainfo, manifest, NEWS, Debian changelog and control, the manual pages ($#) agree on $id $version of $released, $homepage, licence MIT"
