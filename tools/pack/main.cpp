/*
 * Passes the arguments, without the program's name, to `runCommand` and returns its result as the
 * exit code.
 */
#include <iostream>

#include "pack/Commands.h"

int main(int count, char** arguments) {
    return kz::pack::runCommand({arguments + 1, arguments + count}, std::cout, std::cerr);
}
