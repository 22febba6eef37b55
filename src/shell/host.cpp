#include "shell/host.h"

#include <cstdio>
#include <cstring>

#include "shell/program.h"

namespace gw {

int ProgramMain(int argc, char** argv) {
  if (argc > 1) {
    if (std::strcmp(argv[1], "--help") == 0 && argc == 2) {
      std::puts("Usage: gridwise\nBuilds crossnumber puzzles in the terminal.");
      return 0;
    }
    if (std::strcmp(argv[1], "--version") == 0 && argc == 2) {
      std::puts("Gridwise 1.07");
      return 0;
    }
    std::fprintf(stderr, "usage: gridwise [--help | --version]\n");
    return 2;
  }
  return 0;
}

}  // namespace gw
