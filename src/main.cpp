/*
 * Hands the command line to gw::ProgramMain and returns its result.
 */
#include "shell/host.h"

int main(int argc, char** argv) { return gw::ProgramMain(argc, argv); }
