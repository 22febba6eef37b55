#!/usr/bin/env bash
# Checks the Debian packages that one part of the work needs; installs the missing ones as root,
# names them otherwise.   usage: ensure-deps.sh program|test|package
set -euo pipefail
what=${1:-program}
missing=()
need() { # package, file (a pattern) or command that proves it is there
  if [[ "$2" == /* ]]; then compgen -G "$2" >/dev/null || missing+=("$1")
  else command -v "$2" >/dev/null 2>&1 || missing+=("$1"); fi
}
# The program: compiler, build tools and the libraries it links.
need cmake cmake
need ninja-build ninja
need g++ g++
need pkg-config pkg-config
need libncurses-dev /usr/include/ncursesw/curses.h
need libcairo2-dev /usr/include/cairo/cairo-pdf.h
need fonts-dejavu-core /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
need libpaper-dev /usr/include/paper.h
need nlohmann-json3-dev /usr/include/nlohmann/json.hpp
need libcsv-dev /usr/include/csv.h
if [[ $what == test ]]; then
  need libgtest-dev /usr/include/gtest/gtest.h
  need libbenchmark-dev /usr/include/benchmark/benchmark.h
  need tmux tmux
  need poppler-utils pdftotext
  need strace strace
  need bsdutils script
  need minizinc minizinc  # the logic benchmark's third-party solver, MiniZinc with Gecode
  need chromium chromium
  need chromium-driver chromedriver
  need python3-selenium "/usr/lib/python3/dist-packages/selenium"
  # the README's pictures: the program's screen drawn in the PC font, and the check of each
  need ansilove ansilove
  need python3-pil "/usr/lib/python3/dist-packages/PIL"
  need clang clang++
  # the code's one layout and naming rule (make format, the style tests)
  need clang-format clang-format
  need clang-tidy run-clang-tidy
  # clang's fuzzer runtime, of whichever clang version the distribution has
  need libclang-rt-dev "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-*.a"
fi
# The package tools; the tests build the package and check it with lintian too.
if [[ $what == package || $what == test ]]; then
  need dpkg-dev dpkg-shlibdeps
  need file file
  need lintian lintian
fi
(( ${#missing[@]} == 0 )) && exit 0
if [[ $(id -u) -eq 0 ]] && command -v apt-get >/dev/null; then
  echo "Installing missing packages: ${missing[*]}"
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
else
  echo "Missing Debian packages: ${missing[*]}" >&2
  echo "Install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
