#!/usr/bin/env bash
# Builds the game and its data (installing what is missing) and starts it from its data folder.
# Optional arguments: width height refreshRate [-f], e.g. ./play.sh 1920 1080 60 -f
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$ROOT/scripts/setup.sh" play
cd "$ROOT/build/data"
exec "$ROOT/build/lidorra" "$@"
