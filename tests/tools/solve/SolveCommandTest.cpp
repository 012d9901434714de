#include "SolveCommand.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/support/Unprivileged.h"

namespace {

using Tools::Solve::SolveCommand;

struct Result {
    int exitCode;
    std::string out;
    std::string err;
};

// Each test process takes its own names: several builds' suites run at once on one machine,
// and a shared name let one run's clean-up delete the folder another was reading.
std::filesystem::path ScratchPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
}

Result RunTool(std::vector<std::string> args, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int code = SolveCommand::Run(args, in, out, err);
    return {code, out.str(), err.str()};
}

// The rules keep two cells and get stuck; the search shades the other three.
constexpr const char* stuckPuzzle = "3 3\n1 1 2\n2 3 1\n3 2 2\n";

// A generated puzzle with one solution whose rules stop after three cells, where the pair
// search spends its whole budget: the next cell comes from the solution, then the rules
// finish it.
constexpr const char* budgetPuzzle =
    "10 10\n"
    "10 8 1 5 10 6 9 7 10 9\n2 10 7 3 5 10 6 1 3 8\n6 2 8 6 1 4 6 9 3 6\n8 1 10 2 10 7 1 4 7 9\n"
    "10 1 1 4 3 5 5 7 9 8\n1 5 4 10 7 8 7 10 1 3\n7 6 8 9 9 1 4 3 2 2\n2 4 1 8 9 3 4 2 7 9\n"
    "4 10 2 7 1 10 3 1 6 1\n3 7 9 3 4 5 8 6 1 10\n";

TEST(SolveCommand, DefaultPrintsTheExactSolversSolutionAndWhetherItIsUnique) {
    struct Case {
        const char* name;
        std::string input;
        const char* output;  // after the header line
    };
    const std::vector<Case> cases{
        {"unique", "1 3\n4 4 4\n", "x - x\nsolutions: 1\ncode: 0301041ZT\n"},
        // Once only cells that repeat nothing are open, the first is the field with them all kept.
        {"several: the first found", stuckPuzzle, "x - -\n- - -\n- - x\nsolutions: 2+\ncode: 030303144C\n"},
        {"none", "2 2\n1 1\n1 1\n", "solutions: 0\ncode: 020201Z\n"},
        // Numbers beyond a code's range: no code line.
        {"no code", "1 3\n2000 2000 2000\n", "x - x\nsolutions: 1\n"},
        // The pair search would spend its whole budget here; the exact solver does not care.
        {"hard for the search", budgetPuzzle, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = RunTool({}, c.input);
        EXPECT_EQ(r.exitCode, SolveCommand::ExitOk);
        EXPECT_EQ(r.err, "");
        const std::string header = r.out.substr(0, r.out.find('\n') + 1);
        if (c.output != nullptr) EXPECT_EQ(r.out, header + c.output + "\n");
        else EXPECT_NE(r.out.find("solutions: 1\ncode: "), std::string::npos) << r.out;
    }
}

TEST(SolveCommand, ExplainListsTheHintSolversDeductionsWithTheirRules) {
    const auto r = RunTool({"--explain"}, std::string(stuckPuzzle) + "\n1 3\n4 4 4\n");
    EXPECT_EQ(r.exitCode, SolveCommand::ExitOk);
    EXPECT_EQ(r.out,
              "Puzzle 1 (3 x 3)\n"
              "1. row 2 column 3 kept (ABA)\n"
              "2. row 2 column 1 kept (double corners)\n"
              "3. row 1 column 1 shaded (search)\n"
              "4. row 1 column 3 shaded (search)\n"
              "5. row 3 column 2 shaded (search)\n"
              "x - x\n- - -\n- x -\n"
              "solved: yes\nrule deductions: 2\nsearch cells: 3\nfrom the solution: 0\n"
              "\n"
              "Puzzle 2 (1 x 3)\n"
              "1. row 1 column 1 shaded (AAA)\n"
              "2. row 1 column 3 shaded (AAA)\n"
              "x - x\n"
              "solved: yes\nrule deductions: 1\nsearch cells: 0\nfrom the solution: 0\n"
              "\n");

    // Once the search's budget is spent, one cell comes from the solution and the rules
    // take over again.
    const auto budget = RunTool({"--explain"}, budgetPuzzle);
    EXPECT_EQ(budget.exitCode, SolveCommand::ExitOk);
    EXPECT_NE(budget.out.find("\n4. row 3 column 4 shaded (from the solution)\n5. "), std::string::npos) << budget.out;
    EXPECT_EQ(budget.out.find("(search)"), std::string::npos);
    EXPECT_NE(budget.out.find("solved: yes\nrule deductions: 42\nsearch cells: 0\nfrom the solution: 1\n"), std::string::npos)
        << budget.out;
}

TEST(SolveCommand, StepsListEveryDeductionInOrderWithItsComposedFlag) {
    const auto r = RunTool({"--steps"}, std::string(stuckPuzzle) + "\n1 3\n4 4 4\n");
    EXPECT_EQ(r.exitCode, SolveCommand::ExitOk);
    // Rule deductions first (the two kept cells), then the search's cells, never composed.
    EXPECT_NE(r.out.find("search cells: 3\n"
                         "step 1: row 2 column 3 Gray\n"
                         "step 2: row 2 column 1 Gray\n"
                         "step 3: row 1 column 1 Black\n"
                         "step 4: row 1 column 3 Black\n"
                         "step 5: row 3 column 2 Black\n"),
              std::string::npos)
        << r.out;
    // Three equal numbers in a row: one deduction of two cells, the first composed.
    EXPECT_NE(r.out.find("search cells: 0\n"
                         "step 1: row 1 column 1 Black (composed with next)\n"
                         "step 2: row 1 column 3 Black\n"),
              std::string::npos)
        << r.out;
}

TEST(SolveCommand, CheckJudgesTheGivenShadingAndListsTheMistakesAPlayerWouldSee) {
    struct Case {
        const char* name;
        const char* input;
        const char* verdict;
    };
    const std::vector<Case> cases{
        {"solved", "1 3\n4 4 4\nx - x\n", "accepted: yes\n"},
        {"side by side", "2 3\n1 2 3\n4 5 6\nx x -\n- - -\n", "accepted: no\nmistakes: row 1 column 1, row 1 column 2\n"},
        {"corner cut off", "3 3\n1 2 3\n4 5 6\n7 8 9\n- x -\nx - -\n- - -\n",
         "accepted: no\nmistakes: row 1 column 2, row 2 column 1\n"},
        // Repeats make the field unsolved but are never marked.
        {"repeat", "1 3\n5 5 6\n- - -\n", "accepted: no\nmistakes: none to mark (a number repeats among unshaded cells)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = RunTool({"--check"}, c.input);
        EXPECT_EQ(r.exitCode, SolveCommand::ExitOk);
        const std::string header = r.out.substr(0, r.out.find('\n') + 1);
        EXPECT_EQ(r.out, header + c.verdict + "\n");
    }
}

// By default every shading the game's checker accepts is an answer, so a harmless extra
// shaded cell makes a second one; --needed counts only shadings whose every shaded cell
// repeats an unshaded number of its line. The time line varies and is only checked for form.
TEST(SolveCommand, CountCountsEveryShadingTheRulesAcceptUnlessNeededIsAsked) {
    struct Case {
        const char* name;
        const char* input;
        const char* anyShading;  // output between the header and the time line
        const char* neededShading;
    };
    const std::vector<Case> cases{
        {"unique either way", "1 3\n4 4 4\n", "x - x\nsolutions: 1\n", "x - x\nsolutions: 1\n"},
        // Shading the last cell too keeps all three rules, but 4 is never repeated.
        {"extra harmless cell", "1 5\n1 2 1 3 4\n", "solutions: 2+\n", "x - - - -\nsolutions: 1\n"},
        {"no solution", "2 2\n1 1\n1 1\n", "solutions: 0\n", "solutions: 0\n"},
        {"two needed shadings", stuckPuzzle, "solutions: 2+\n", "solutions: 2+\n"},
    };
    for (const auto& c : cases) {
        for (const bool needed : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (needed ? " --needed" : ""));
            const auto r =
                RunTool(needed ? std::vector<std::string>{"--needed", "--count"} : std::vector<std::string>{"--count"}, c.input);
            EXPECT_EQ(r.exitCode, SolveCommand::ExitOk);
            EXPECT_EQ(r.err, "");
            const std::string header = r.out.substr(0, r.out.find('\n') + 1);
            const size_t time = r.out.find("time: ");
            ASSERT_NE(time, std::string::npos) << r.out;
            EXPECT_EQ(r.out.substr(header.size(), time - header.size()), needed ? c.neededShading : c.anyShading);
            EXPECT_EQ(r.out.substr(r.out.size() - 5), " ms\n\n") << r.out;
        }
    }
}

TEST(SolveCommand, BadPuzzlesAreReportedWithNumberAndLineAndTheOthersStillRun) {
    const std::string input =
        "1 3\n4 4 4\n"     // 1: lines 1-2, fine
        "\n2 2\n1 2\n3\n"  // 2: line 6, a row of the wrong length
        "\n1 2\n1 two\n"   // 3: line 9, not a number
        "\n31 30\n1\n"     // 4: line 11, more than 900 cells
        "\n1 3\n4 4 4\n"   // 5: fine
        "\n2 2\n1 2\n";    // 6: lines 17-18; the second row, line 19, is missing
    const auto r = RunTool({"--steps"}, input);
    EXPECT_EQ(r.exitCode, SolveCommand::ExitBadInput);
    for (const char* expected : {"puzzle 2, line 6:", "puzzle 3, line 9:", "puzzle 4, line 11:", "puzzle 6, line 19:"})
        EXPECT_NE(r.err.find(expected), std::string::npos) << expected << " in\n" << r.err;
    for (const char* notRead : {"Puzzle 2: not read", "Puzzle 3: not read", "Puzzle 4: not read", "Puzzle 6: not read"})
        EXPECT_NE(r.out.find(notRead), std::string::npos) << notRead;
    EXPECT_NE(r.out.find("Puzzle 1 (1 x 3)\nx - x\nsolved: yes"), std::string::npos);
    EXPECT_NE(r.out.find("Puzzle 5 (1 x 3)\nx - x\nsolved: yes"), std::string::npos);

    // A shading row that is missing or holds something other than x and - is bad input too.
    const auto check = RunTool({"--check"}, "1 3\n4 4 4\nx o x\n\n1 3\n4 4 4\n\n1 3\n4 4 4\nx - x\n");
    EXPECT_EQ(check.exitCode, SolveCommand::ExitBadInput);
    EXPECT_NE(check.err.find("puzzle 1, line 3:"), std::string::npos) << check.err;
    EXPECT_NE(check.err.find("puzzle 2, line 7:"), std::string::npos) << check.err;
    EXPECT_NE(check.out.find("Puzzle 3 (1 x 3)\naccepted: yes"), std::string::npos) << check.out;
}

TEST(SolveCommand, ReadsAFileArgumentAndRejectsBadOptionsAndUnreadableFiles) {
    const auto path = ScratchPath("quenda-solve-test-input.txt");
    {
        std::ofstream file(path);
        file << "1 3\n4 4 4\n";
    }
    const auto fromFile = RunTool({path.string()}, "not read from here");
    std::filesystem::remove(path);
    EXPECT_EQ(fromFile.exitCode, SolveCommand::ExitOk);
    EXPECT_EQ(fromFile.out.substr(0, 23), "Puzzle 1 (1 x 3)\nx - x\n");

    const auto missing = RunTool({ScratchPath("quenda-solve-no-such-file").string()}, "");
    EXPECT_EQ(missing.exitCode, SolveCommand::ExitUsage);
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos);
    EXPECT_EQ(missing.out, "");

    const auto unknown = RunTool({"--solve-harder"}, "1 3\n4 4 4\n");
    EXPECT_EQ(unknown.exitCode, SolveCommand::ExitUsage);
    EXPECT_NE(unknown.err.find("unknown option '--solve-harder'"), std::string::npos);
    EXPECT_EQ(unknown.out, "");

    // Two modes at once used to run the last one silently; the same one twice is one.
    const auto both = RunTool({"--check", "--count"}, "1 3\n4 4 4\n");
    EXPECT_EQ(both.exitCode, SolveCommand::ExitUsage);
    EXPECT_NE(both.err.find("--check and --count cannot be used together"), std::string::npos) << both.err;
    EXPECT_EQ(both.out, "");
    EXPECT_EQ(RunTool({"--count", "--count"}, "1 3\n4 4 4\n").exitCode, SolveCommand::ExitOk);
}

TEST(SolveCommand, InputThatHoldsNoPuzzleCollectionIsRefusedWithItsReason) {
    const auto folder = ScratchPath("quenda-solve-test-folder");
    std::filesystem::create_directories(folder);
    const auto emptyFile = folder / "empty.txt";
    std::ofstream(emptyFile).flush();
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string input;
        int exitCode;
        std::string said;  // in err, or in out when the input was read
    };
    const std::vector<Case> cases{
        {"a folder", {folder.string()}, "", SolveCommand::ExitUsage, "cannot read " + folder.string() + ": Is a directory"},
        {"an empty file", {emptyFile.string()}, "", SolveCommand::ExitBadInput, emptyFile.string() + " holds no puzzle"},
        {"blank input", {}, "\n  \n\t\n", SolveCommand::ExitBadInput, "standard input holds no puzzle"},
        {"a UTF-8 byte-order mark",
         {},
         "\xEF\xBB\xBF"
         "1 3\n4 4 4\n",
         SolveCommand::ExitOk,
         "Puzzle 1 (1 x 3)\nx - x\n"},
        {"a UTF-16 byte-order mark",
         {},
         std::string("\xFF\xFE"
                     "1\0 \0"
                     "3\0",
                     8),
         SolveCommand::ExitBadInput,
         "UTF-16"},
        {"a line longer than any row",
         {},
         "1 3\n" + std::string(100000, '4') + "\n\n1 3\n4 4 4\n",
         SolveCommand::ExitBadInput,
         "puzzle 1, line 2: the line is longer than 8192 bytes"},
        {"endless input",
         {},
         std::string(SolveCommand::MaxInputBytes + 1, '\n'),
         SolveCommand::ExitBadInput,
         "larger than 32 MiB"},
    };
    for (const auto& c : cases) {
        const auto run = RunTool(c.args, c.input);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << ": " << run.err;
        const std::string& where = c.exitCode == SolveCommand::ExitOk ? run.out : run.err;
        EXPECT_NE(where.find(c.said), std::string::npos) << c.name << ": " << where;
    }
    // The second puzzle after an overlong line is still solved.
    EXPECT_NE(RunTool({}, cases[5].input).out.find("Puzzle 2 (1 x 3)"), std::string::npos);

    // A file the user may not read names the system's reason.
    std::filesystem::permissions(emptyFile, std::filesystem::perms::none);
    const std::string seen = Tests::AsUnprivileged([&] {
        const auto run = RunTool({emptyFile.string()}, "");
        return std::to_string(run.exitCode) + " " + run.err;
    });
    EXPECT_EQ(seen.rfind("1 ", 0), 0u) << seen;
    EXPECT_NE(seen.find("cannot read " + emptyFile.string() + ": Permission denied"), std::string::npos) << seen;
    std::filesystem::remove_all(folder);
}

}  // namespace
