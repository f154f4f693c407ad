#!/usr/bin/env bash
# Builds the Debian package, checks its metadata with the desktop's own validators, installs it
# (into the system when running as root in CI, otherwise into a temporary root) and starts the
# installed program under Xvfb.
# Usage: package_test.sh BUILD_FOLDER APP_ID
source "$(dirname "$0")/lib.sh"
build=$1 app_id=$2

cpack --config "$build/CPackConfig.cmake" -B "$E2E_WORK/package" >"$E2E_WORK/cpack.log" 2>&1 \
  || { cat "$E2E_WORK/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$E2E_WORK"/package/*.deb)
echo "package: $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libqt6widgets6* && $depends == *qt6-qpa-plugins* ]] \
  || fail "the package does not declare Qt: Depends: $depends"

root=$E2E_WORK/root
dpkg-deb -x "$deb" "$root"
for file in usr/bin/vantrell usr/bin/vantrell-route \
            "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml" \
            "usr/share/icons/hicolor/16x16/apps/$app_id.png" "usr/share/icons/hicolor/256x256/apps/$app_id.png" \
            usr/share/man/man1/vantrell-route.1.gz usr/share/vantrell/examples/spiral.txt; do
  [[ -e $root/$file ]] || fail "the package lacks /$file"
done
desktop-file-validate "$root/usr/share/applications/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --explain "$root/usr/share/metainfo/$app_id.metainfo.xml" \
  || fail "appstreamcli validate"
grep -q "^Exec=vantrell$" "$root/usr/share/applications/$app_id.desktop" || fail "Exec line"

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
start_desktop
start_program "$program"
window=$(wait_window "Vantrell ")
wmctrl -c "Vantrell "
expect_exit_code 0
echo "package: passed"
