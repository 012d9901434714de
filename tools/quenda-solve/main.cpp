// quenda-solve: solves puzzles given as text with the exact solver or the game's hint
// solver, or checks given shadings with the game's checker. SolveCommand does the work;
// see its header.

#include <iostream>
#include <string>
#include <vector>

#include "SolveCommand.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return Tools::Solve::SolveCommand::Run(args, std::cin, std::cout, std::cerr);
}
