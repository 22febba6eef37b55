#!/usr/bin/env bash
# Draws the README's pictures with the program itself: a puzzle made from examples/week.csv,
# its pupils' page and answer page (pdftoppm), its web page on a phone and on a desktop
# (headless Chromium) and the full-screen program at 80x25 (tmux, drawn by ansilove).
#   usage: make-pictures.sh GRIDWISE OUTPUT-FOLDER
set -euo pipefail
gridwise=$(realpath "$1")
out=$(realpath -m "$2")
here=$(cd "$(dirname "$0")/.." && pwd)
chromium=${CHROMIUM:-$(command -v chromium || true)}
for tool in pdftoppm pdfinfo tmux iconv ansilove; do
  command -v "$tool" >/dev/null || { echo "make-pictures: $tool is missing" >&2; exit 1; }
done
[[ -x $chromium ]] || { echo "make-pictures: chromium is missing" >&2; exit 1; }
mkdir -p "$out"
work=$(mktemp -d)
session=gridwise-pictures-$$
trap 'tmux kill-session -t "$session" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"

"$gridwise" new week --title "A week of numbers" "$here/examples/week.csv" >/dev/null
"$gridwise" export week week.pdf
"$gridwise" export week week.html

# The pupils' page is the first page of the PDF and the answers its last.
pages=$(pdfinfo week.pdf | awk '/^Pages:/ { print $2 }')
pdftoppm -png -r 50 -singlefile -f 1 -l 1 week.pdf "$out/pupils-page"
pdftoppm -png -r 50 -singlefile -f "$pages" -l "$pages" week.pdf "$out/answer-page"

browser() {  # window size, output picture, page
  local flags=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
               --disable-component-update --disable-sync --hide-scrollbars --force-device-scale-factor=1
               --user-data-dir="$work/profile" --window-size="$1" --screenshot="$2")
  [[ $(id -u) -eq 0 ]] && flags+=(--no-sandbox)
  "$chromium" "${flags[@]}" "file://$3" >/dev/null 2>&1
}
browser 390,844 "$out/web-phone.png" "$work/week.html"
browser 1280,800 "$out/web-desktop.png" "$work/week.html"

# The program in a terminal of 80x25 with 8 colours: the home screen, then the puzzle as Load shows it.
wait_for() {  # text on the screen
  for _ in $(seq 100); do
    tmux capture-pane -p -t "$session" | grep -qF "$1" && return 0
    sleep 0.1
  done
  echo "make-pictures: the program never showed \"$1\"" >&2
  exit 1
}
# The screen's cells as the PC drew them: code page 437 in rows of 80, bright colours as bold
# (the program's own way on an 8-colour terminal), which ansilove draws in the PC's font.
screen_picture() {  # output picture
  tmux capture-pane -e -N -p -t "$session" | iconv -f UTF-8 -t CP437 | tr -d '\n' > "$work/screen.ans"
  ansilove -q -c 80 -o "$1" "$work/screen.ans" >/dev/null
}
tmux new-session -d -s "$session" -x 80 -y 25 -c "$work" \
  "env TERM=screen LANG=C.UTF-8 HOME=$work $(printf %q "$gridwise")"
wait_for "Hit a key"
tmux send-keys -t "$session" c
wait_for "PRINT crossnumber"
screen_picture "$out/program-menu.png"
tmux send-keys -t "$session" 5 Enter
wait_for "Input the filename"
tmux send-keys -t "$session" week Enter
wait_for "Press any key"
screen_picture "$out/program-puzzle.png"
tmux send-keys -t "$session" x Escape
sleep 0.3
tmux send-keys -t "$session" Y

echo "Pictures written to $out:"
ls "$out"
