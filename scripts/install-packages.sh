#!/usr/bin/env bash
# Installs the packages of the named sets of scripts/debian-packages.txt that are missing, with
# apt-get (as root, or through sudo). Quiet when nothing is missing; otherwise one line, with
# apt-get's output in a temporary file that is removed on success and named, after its
# tail, on a failure.
#
# Usage: install-packages.sh SET... (play, test, web, all)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if (($# == 0)); then
    echo "usage: $0 SET..." >&2
    exit 2
fi

missing=()
for set in "$@"; do
    mapfile -t packages < <("$ROOT/scripts/packages.sh" "$set")
    for package in "${packages[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" &&
            [[ " ${missing[*]} " != *" $package "* ]]; then
            missing+=("$package")
        fi
    done
done
if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "Installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
LOG="$(mktemp /tmp/lidorra-install.XXXXXX)"
if {
    $SUDO apt-get update -q &&
        DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends \
            "${missing[@]}"
} </dev/null >"$LOG" 2>&1; then
    rm -f "$LOG"
else
    tail -n 40 "$LOG"
    echo "Installing packages failed (log: $LOG)"
    exit 1
fi
