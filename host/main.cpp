/*
 * Hands the command line and the output streams to HostProgram and returns its result.
 */
#include <iostream>

#include "host/HostProgram.h"

int main(int argc, char** argv) {
  return HostProgram::main(argc, argv, std::cout, std::cerr);
}
