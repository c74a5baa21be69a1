/*
 * Runs the command in the arguments; an exception becomes a message and exit code 1.
 */
#include <iostream>

#include "record/Commands.h"

int main(int count, char** arguments) try {
    kz::record::runCommand({arguments + 1, arguments + count}, std::cout);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
