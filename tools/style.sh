#!/usr/bin/env bash
# The code's one layout (.clang-format) and one naming rule (.clang-tidy), over every C++ file.
#   style.sh format              lays out every file
#   style.sh check-format        names each file whose layout differs, and fails
#   style.sh check-names BUILD   names each name against the rule, and fails
#   style.sh fix-names BUILD     renames to the rule, every use with its declaration
# BUILD is a configured and built test tree: its compile_commands.json and generated headers.
set -euo pipefail
cd "$(dirname "$0")/.."
sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then git ls-files -- '*.cpp' '*.h'
  else find src tests bench -name '*.cpp' -o -name '*.h'; fi
}
# The test build's compile commands, with the benchmarks and fuzz targets (built by other trees)
# compiled as a test source is, so that one run sees every file.
all_commands() {
  local db=$1/style
  mkdir -p "$db"
  python3 - "$1/compile_commands.json" "$db/compile_commands.json" "$PWD" <<'PY'
import glob, json, sys
commands = json.load(open(sys.argv[1]))
model = next(c for c in commands if "/tests/" in c["file"])
for extra in sorted(glob.glob(sys.argv[3] + "/bench/*.cpp") + glob.glob(sys.argv[3] + "/tests/fuzz/*.cpp")):
    command = model["command"].replace(model["file"], extra)
    command = command.replace(" -c ", " -Ibench -c ")
    commands.append({"directory": model["directory"], "command": command, "file": extra})
json.dump(commands, open(sys.argv[2], "w"), indent=1)
PY
  echo "$db"
}
tidy() {  # BUILD, then run-clang-tidy's own options
  local build=${1:?a build tree}; shift
  run-clang-tidy -p "$(all_commands "$build")" -quiet -extra-arg=-Wno-unknown-warning-option "$@" \
    "$PWD/(src|tests|bench)/"
}
case ${1:-} in
  format) sources | xargs clang-format -i ;;
  check-format)
    unformatted=()
    while IFS= read -r file; do
      clang-format "$file" | cmp -s - "$file" || unformatted+=("$file")
    done < <(sources)
    (( ${#unformatted[@]} == 0 )) && exit 0
    printf 'not laid out by .clang-format (run make format): %s\n' "${unformatted[@]}" >&2
    exit 1 ;;
  check-names)
    log=$(mktemp)
    trap 'rm -f "$log"' EXIT
    tidy "${2:-}" >"$log" 2>&1 && exit 0
    # each fault once, though every file that includes its header reports it
    sed 's/\x1b\[[0-9;]*m//g' "$log" | grep 'error:' | sort -u >&2 || cat "$log" >&2
    exit 1 ;;
  fix-names) tidy "${2:-}" -fix >/dev/null 2>&1 ;;
  *) sed -n '3,7p' "$0" >&2; exit 2 ;;
esac
