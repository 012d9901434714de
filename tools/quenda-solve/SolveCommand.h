#pragma once

// The whole of quenda-solve behind one call, so the tests run it on text and read what it
// prints. main() hands it the arguments and the standard streams.
//
// Input, from the file argument or `in`: a line with the number of rows and of columns,
// then one line per row with the numbers separated by blanks; puzzles are separated by
// blank lines. By default the exact solver answers at once for any puzzle: the solution it
// found, as rows of x (shaded) and - (unshaded), "solutions: 1", "2+" or "0", and the
// puzzle's code (PuzzleCode) to pass it on.
// --explain runs the hint solver from an empty field as the game's hints would and lists
// its deductions in order with the rule of each (a cell the search decided, or one taken
// from the solution once the search's budget was spent, says so); --steps prints the hint
// solver's field with every deduction's cell, state and composed flag; --check reads a
// shading after each puzzle and judges it; --count counts solutions with the exact solver
// under the game's three rules (any shading the checker accepts) and shows the time, or
// with --needed only shadings whose every shaded cell repeats a number.
//
//     const std::vector<std::string> args{"--explain", "puzzles.txt"};
//     int exitCode = Tools::Solve::SolveCommand::Run(args, std::cin, std::cout, std::cerr);

#include <cstddef>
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
    // More input than any puzzle collection needs is refused rather than read on.
    static constexpr std::size_t MaxInputBytes = std::size_t{32} * 1024 * 1024;

    SolveCommand() = delete;

    // args without the program's name. Results go to out, errors to err.
    static int Run(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err);
};

}  // namespace Tools::Solve
