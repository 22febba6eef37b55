#!/usr/bin/env bash
# The README's pictures are made by tools/make-pictures.sh: run it into a temporary folder and
# check that every picture is there, is a PNG of the size expected and is not one flat colour.
#   usage: pictures_test.sh GRIDWISE SOURCES
set -euo pipefail
gridwise=$1
sources=$2
for tool in chromium pdftoppm tmux ansilove; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
bash "$sources/tools/make-pictures.sh" "$gridwise" "$out"
/usr/bin/python3 - "$out" <<'PY'
import sys
from PIL import Image
expected = {  # picture: (width, height), or None where the page decides
    "pupils-page.png": None, "answer-page.png": None,
    "web-phone.png": (390, 844), "web-desktop.png": (1280, 800),
    "program-menu.png": (640, 400), "program-puzzle.png": (640, 400),
}
failures = []
for name, size in expected.items():
    try:
        image = Image.open(sys.argv[1] + "/" + name)
    except OSError as error:
        failures.append("%s: %s" % (name, error))
        continue
    if size and image.size != size:
        failures.append("%s: %dx%d, not %dx%d" % ((name,) + image.size + size))
    colours = image.convert("RGB").getcolors(maxcolors=1 << 16)
    if colours is not None and len(colours) < 3:
        failures.append("%s: blank (%d colours)" % (name, len(colours)))
print("\n".join(failures) or "every picture is made and shows something")
sys.exit(1 if failures else 0)
PY
