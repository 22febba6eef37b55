#!/usr/bin/env bash
# Installs the axe-core pinned in package-lock.json into FOLDER, for the accessibility checks
# of the browser tests; exit status 77 (skipped) where npm is missing.
#   usage: install_axe.sh FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v npm >/dev/null 2>&1; then
  echo "skipped: the accessibility checks need npm to install axe-core"
  exit 77
fi
mkdir -p "$1"
cd "$1"
# Installed already from the same lock: nothing to fetch.
if [[ -f node_modules/axe-core/axe.min.js ]] && cmp -s "$here/package-lock.json" package-lock.json; then
  exit 0
fi
cp "$here/package.json" "$here/package-lock.json" .
npm ci --no-audit --no-fund --ignore-scripts --loglevel=error
