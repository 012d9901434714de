#pragma once

// The whole of quenda-solve behind one call, so the tests run it on text and read what it
// prints. main() hands it the arguments and the standard streams.
//
// Input, from the file argument or `in`: a line with the number of rows and of columns,
// then one line per row with the numbers separated by blanks; puzzles are separated by
// blank lines. By default each puzzle is solved with the hint solver from an empty field
// and the field is printed as rows of x (shaded) and - (unshaded), with the checker's
// verdict, the rule deductions and the cells the search added. --steps also lists every
// deduction; --check reads a shading after each puzzle and judges it; --count counts
// solutions with the exact solver under the game's three rules (any shading the checker
// accepts), or with --needed only shadings whose every shaded cell repeats a number.
//
//     const std::vector<std::string> args{"--steps", "puzzles.txt"};
//     int exitCode = Tools::Solve::SolveCommand::Run(args, std::cin, std::cout, std::cerr);

#include <iosfwd>
#include <span>
#include <string>

namespace Tools::Solve {

class SolveCommand {
public:
    static constexpr int ExitOk = 0;
    // A bad option or an unreadable file.
    static constexpr int ExitUsage = 1;
    // Some puzzle was malformed; the others were still handled.
    static constexpr int ExitBadInput = 2;

    SolveCommand() = delete;

    // args without the program's name. Results go to out, errors to err.
    static int Run(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err);
};

}  // namespace Tools::Solve
