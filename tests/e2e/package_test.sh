#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian and its metadata with the desktop's own
# validators, checks the version it carries everywhere, installs it
# (into the system when running as root in CI, otherwise into a temporary root) and starts the
# installed program under Xvfb.
# Usage: package_test.sh BUILD_FOLDER APP_ID VERSION
source "$(dirname "$0")/lib.sh"
build=$1 app_id=$2 version=$3

cpack --config "$build/CPackConfig.cmake" -B "$E2E_WORK/package" >"$E2E_WORK/cpack.log" 2>&1 \
  || { cat "$E2E_WORK/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$E2E_WORK"/package/*.deb)
echo "package: $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libqt6widgets6* && $depends == *qt6-qpa-plugins* ]] \
  || fail "the package does not declare Qt: Depends: $depends"
# Qt's own texts in the window's languages: the file and print dialogs, the standard buttons.
recommends=$(dpkg-deb -f "$deb" Recommends)
[[ $recommends == *qt6-translations-l10n* ]] \
  || fail "the package does not recommend Qt's translations: Recommends: $recommends"

[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "the package's version is not $version"
# The description as apt shows it: the summary, then the paragraphs, with nothing left of the
# control file's own markup.
description=$(dpkg-deb -f "$deb" Description)
[[ $(head -n 1 <<<"$description") == "watch a depth-first search find its way through a maze" ]] \
  || fail "the package's summary: $(head -n 1 <<<"$description")"
[[ $(sed -n 2p <<<"$description") == " Vantrell shows, step by step,"* && $description == *$'\n .\n Includes'* ]] \
  || fail "the package's long description is malformed:"$'\n'"$description"

# Debian's own check of the package: no errors, no warnings.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$E2E_WORK/lintian.log" 2>&1 \
  || { cat "$E2E_WORK/lintian.log" >&2; fail "lintian"; }
grep -E '^(E|W): ' "$E2E_WORK/lintian.log" && fail "lintian reports errors or warnings"
echo "package: lintian is clean"

root=$E2E_WORK/root
dpkg-deb -x "$deb" "$root"
for file in usr/bin/vantrell usr/bin/vantrell-route usr/bin/vantrell-maze \
            "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml" \
            "usr/share/icons/hicolor/16x16/apps/$app_id.png" "usr/share/icons/hicolor/256x256/apps/$app_id.png" \
            usr/share/man/man1/vantrell.1.gz usr/share/man/man1/vantrell-route.1.gz \
            usr/share/man/man1/vantrell-maze.1.gz \
            usr/share/doc/vantrell/copyright usr/share/doc/vantrell/changelog.gz \
            usr/share/vantrell/examples/spiral.txt; do
  [[ -e $root/$file ]] || fail "the package lacks /$file"
done
desktop-file-validate "$root/usr/share/applications/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --explain "$root/usr/share/metainfo/$app_id.metainfo.xml" \
  || fail "appstreamcli validate"
# "Open with" hands over one file; no MIME type is claimed, so no file type opens in it by default.
grep -q "^Exec=vantrell %f$" "$root/usr/share/applications/$app_id.desktop" || fail "Exec line"
grep -q "^MimeType=" "$root/usr/share/applications/$app_id.desktop" && fail "the desktop file claims a MIME type"
grep -q "<project_license>MIT</project_license>" "$root/usr/share/metainfo/$app_id.metainfo.xml" \
  || fail "the metadata does not name the MIT licence"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$app_id.metainfo.xml" \
  || fail "the metadata's release is not $version"
grep -q "^License: Expat" "$root/usr/share/doc/vantrell/copyright" || fail "the copyright file's licence"
[[ $(zcat "$root/usr/share/doc/vantrell/changelog.gz" | head -n 1) == "vantrell ($version) "* ]] \
  || fail "the changelog does not start with $version"
for page in vantrell vantrell-route vantrell-maze; do
  zcat "$root/usr/share/man/man1/$page.1.gz" | head -n 1 | grep -q "\"Vantrell $version\"" \
    || fail "the manual page of $page does not carry $version"
done

if [[ ${CI:-} == true && $(id -u) == 0 ]]; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >"$E2E_WORK/apt.log" 2>&1 \
    || { cat "$E2E_WORK/apt.log" >&2; fail "apt-get could not install the package"; }
  trap 'DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq vantrell >/dev/null 2>&1; e2e_cleanup' EXIT
  program=$(command -v vantrell) || fail "vantrell is not on PATH after installing"
  [[ $program == /usr/bin/vantrell ]] || fail "vantrell is at $program"
  export XDG_DATA_DIRS=/usr/share
else
  program=$root/usr/bin/vantrell
  export XDG_DATA_DIRS=$root/usr/share:/usr/share
fi

"$(dirname "$program")/vantrell-route" --help >/dev/null || fail "the installed route tool does not run"
[[ $("$(dirname "$program")/vantrell-route" --version) == "vantrell-route $version" ]] \
  || fail "vantrell-route --version"
[[ $("$(dirname "$program")/vantrell-maze" --version) == "vantrell-maze $version" ]] \
  || fail "vantrell-maze --version"
[[ $(env -u DISPLAY "$program" --version) == "Vantrell $version" ]] || fail "vantrell --version"
# The worksheets are a library of the tool's own, loaded from where the package put it.
env -u DISPLAY "$(dirname "$program")/vantrell-maze" 21 14 --seed 1 --worksheet "$E2E_WORK/installed-sheet.pdf" \
  || fail "the installed vantrell-maze does not print worksheets"
[[ $(head -c 5 "$E2E_WORK/installed-sheet.pdf") == "%PDF-" ]] || fail "the installed vantrell-maze wrote no PDF"
start_desktop
start_program "$program"
window=$(wait_window "Vantrell ")
close_main_window
expect_exit_code 0
echo "package: passed"
