#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks it as Debian would: lintian (no
# error or warning; one that must stay is overridden in the package with its reason), the AppStream
# metadata with appstreamcli and the desktop entry with desktop-file-validate, both as the
# package installs them.
#
# Usage: check-deb.sh [build folder]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

if ! cpack -G DEB -B "$WORK/packages" --config "$BUILD/CPackConfig.cmake" >"$WORK/cpack.log" 2>&1; then
    cat "$WORK/cpack.log"
    echo "Debian package: cpack failed"
    exit 1
fi
deb="$(find "$WORK/packages" -maxdepth 1 -name '*.deb' | head -n1)"
dpkg-deb -x "$deb" "$WORK/root"

status=0
# --fail-on warning: a warning fails as an error does. Informational tags are shown, not
# failed on; overridden tags are listed with their reasons in the package.
if ! lintian --fail-on error,warning --info --suppress-tags-from-file /dev/null "$deb" \
    >"$WORK/lintian.log" 2>&1; then
    status=1
fi
# (lintian's advice against running as root is not about the package.)
grep -v "running with root privileges is not recommended" "$WORK/lintian.log" || true
for metainfo in "$WORK"/root/usr/share/metainfo/*.xml; do
    appstreamcli validate --no-net --pedantic --explain "$metainfo" || status=1
done
for desktop in "$WORK"/root/usr/share/applications/*.desktop; do
    desktop-file-validate "$desktop" || status=1
done
if [ "$status" -ne 0 ]; then
    echo "Debian package: $(basename "$deb") fails its checks"
else
    echo "Debian package: $(basename "$deb") passes lintian, appstreamcli and desktop-file-validate"
fi
exit "$status"
