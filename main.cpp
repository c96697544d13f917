/*
 * Hands the command line to runProgram and returns its result as the exit code.
 */
#include "shell/startup.h"

int main(int argc, char** argv) { return gridcraft::runProgram(argc, argv); }
