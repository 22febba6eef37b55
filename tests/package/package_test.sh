#!/usr/bin/env bash
# Builds the .deb as `make package` does, in a build folder of its own, and holds it against
# lintian: no error and no warning. Exit 77 (skipped) where the package tools are missing.
#   usage: package_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2
for tool in lintian cpack dpkg-shlibdeps dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing (tools/ensure-deps.sh package)"; exit 77; }
done
# Kept between runs, so that a second run only builds what changed.
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGRIDWISE_TESTS=OFF >/dev/null
cmake --build "$build_dir" >/dev/null
rm -f "$build_dir"/gridwise_*.deb
(cd "$build_dir" && cpack -G DEB >/dev/null)
deb=$(echo "$build_dir"/gridwise_*.deb)
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
# The installed program holds none of the tests' hooks: it reads no GRIDWISE_TEST_ variable.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
program="$unpacked/usr/bin/gridwise"
if grep -q GRIDWISE_TEST_ "$program"; then echo "the packaged program holds a test hook" >&2; exit 1; fi
GRIDWISE_TEST_THROW=new "$program" new --help >/dev/null || { echo "the packaged program obeys a test hook" >&2; exit 1; }
echo "no test hook in the packaged program"
# --fail-on: warnings count as faults too; info and pedantic notes are only shown.
lintian --fail-on error,warning --display-info "$deb"
echo "lintian: no error and no warning in $(basename "$deb")"
