#include "puzzle/hints/LevelBooster.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "puzzle/exact/ExactSolver.h"
#include "puzzle/hints/AAASolverStep.h"
#include "puzzle/hints/ABAASolverStep.h"
#include "puzzle/hints/ABASolverStep.h"
#include "puzzle/hints/DoubleCornersSolverStep.h"
#include "puzzle/hints/EliminateIsolationsSolverStep.h"
#include "puzzle/hints/FieldDataHelper.h"
#include "puzzle/hints/MarkRemainingSolverStep.h"
#include "puzzle/hints/TripleCornersSolverStep.h"
#include "puzzle/solution/FloodFillChecker.h"

namespace Game::Hints {

namespace {

const ABASolverStep abaStep;
const AAASolverStep aaaStep;
const ABAASolverStep abaaStep;
const TripleCornersSolverStep tripleCornersStep;
const DoubleCornersSolverStep doubleCornersStep;
const MarkRemainingSolverStep markRemainingStep;
const EliminateIsolationsSolverStep eliminateIsolationsStep;

const SolverStep* const oneTimeSteps[] = {&abaStep, &aaaStep, &abaaStep, &tripleCornersStep, &doubleCornersStep};
const SolverStep* const iterativeSteps[] = {&markRemainingStep, &eliminateIsolationsStep};

HintConfig MakeResolverConfig() {
    HintConfig config;
    config.TargetTotalPasses = -1;
    config.MinABAPasses = -1;
    config.MinAAAPasses = -1;
    config.MinABAAPasses = -1;
    config.MinTripleCornersPasses = -1;
    config.MinDoubleCornersPasses = -1;
    config.MinMarkRemainingPasses = -1;
    config.MinEliminateIsolationsPasses = -1;
    return config;
}

}  // namespace

std::span<const SolverStep* const> LevelBooster::OneTimeSteps() { return oneTimeSteps; }

std::span<const SolverStep* const> LevelBooster::IterativeSteps() { return iterativeSteps; }

const HintConfig& LevelBooster::ResolverConfig() {
    static const HintConfig config = MakeResolverConfig();
    return config;
}

int LevelBooster::TryBoost(const HintConfig& config, const Levels::LevelConfig& level, std::span<CellState> ioColors,
                           const SolutionChecker::IQuendaSolutionChecker& solutionChecker, bool bruteForceEnabled,
                           std::vector<SolverStepData>* stepsOut, BoostReport* reportOut, std::int64_t searchBudget) {
    BoostReport unused;
    BoostReport& report = reportOut != nullptr ? *reportOut : unused;
    report = BoostReport{};
    const int target = config.TargetTotalPasses;
    const bool unlimited = target == -1;
    if (target <= 0 && !unlimited) throw Engine::ArgumentOutOfRangeException("targetPasses", "Must be -1 or greater than 0");

    // Each step's entries are stamped with its rule, so a hint can say why.
    auto run = [&](const SolverStep* step, int boostsCount) {
        const std::size_t before = stepsOut != nullptr ? stepsOut->size() : 0;
        const int made = step->Execute(config, level, ioColors, stepsOut, boostsCount);
        if (stepsOut != nullptr)
            for (std::size_t k = before; k < stepsOut->size(); ++k) (*stepsOut)[k].Rule = step->Rule();
        return made;
    };

    int sum = 0;
    for (const SolverStep* step : OneTimeSteps()) {
        if (!unlimited && target - sum <= 0) return sum;
        sum += run(step, target - sum);
    }

    bool iterativeProgress = false;
    for (bool sweepProgress = true; sweepProgress;) {
        sweepProgress = false;
        for (const SolverStep* step : IterativeSteps()) {
            if (!unlimited && target - sum <= 0) return sum;
            const int made = run(step, target - sum);
            sum += made;
            if (made > 0) sweepProgress = true;
        }
        iterativeProgress |= sweepProgress;
    }

    if (!bruteForceEnabled || (!unlimited && iterativeProgress)) return sum;
    const SolutionChecker::IQuendaSolutionChecker::Input input(level, ioColors);
    if (solutionChecker.Check(input, nullptr)) return sum;

    SearchWork work;
    work.budget = searchBudget;
    const auto found = BruteForceSolutionSearch(level.fieldData, ioColors, level.width, level.height, solutionChecker, work);
    report.searchWork = work.spent;
    if (found) {
        for (int cell : *found) {
            FieldDataHelper::SetBlack(ioColors, cell, level.width, level.height);
            if (stepsOut != nullptr) stepsOut->emplace_back(cell, CellState::Black, false, SolverRule::Search);
        }
        report.searchCells = static_cast<int>(found->Size());
        return sum + report.searchCells;
    }
    if (!work.exhausted) return sum;

    report.budgetSpent = true;
    const auto cell = CellFromSolution(level, ioColors);
    if (!cell) return sum;
    if (cell->State == CellState::Black) FieldDataHelper::SetBlack(ioColors, cell->Index, level.width, level.height);
    else ioColors[cell->Index] = cell->State;
    if (stepsOut != nullptr) stepsOut->push_back(*cell);
    report.solutionCells = 1;
    return sum + 1;
}

std::optional<SolverStepData> LevelBooster::CellFromSolution(const Levels::LevelConfig& level,
                                                             std::span<const CellState> ioColors) {
    const int width = level.width;
    const int cells = level.CellCount();
    if (static_cast<int>(ioColors.size()) < cells) throw Engine::IndexOutOfRangeException();
    // Needed shading: a puzzle whose only other answers shade a harmless extra cell still
    // has one solution a player would name, and every field the checker accepts holds its
    // shading, so its shaded cells are safe to give and its kept cells lead to a win.
    Exact::ExactSolver solver(width, level.height, level.fieldData, Exact::ExactSolver::Counting::NeededShading);
    const auto result = solver.Solve(2);
    if (result.solutionCount != 1) return std::nullopt;
    const auto& shaded = result.solutions.front();
    for (int i = 0; i < cells; ++i) {
        const bool black = ioColors[i] == CellState::Black;
        if (ioColors[i] != CellState::White && black != (shaded[i] == 1)) return std::nullopt;
    }
    auto nextToDecided = [&](int i) {
        const int x = i % width;
        return (x > 0 && ioColors[i - 1] != CellState::White) || (x < width - 1 && ioColors[i + 1] != CellState::White) ||
               (i >= width && ioColors[i - width] != CellState::White) ||
               (i + width < cells && ioColors[i + width] != CellState::White);
    };
    // A shaded cell tells more (its neighbours are kept with it); a cell beside what is
    // already decided is where the player is looking.
    for (const bool needNeighbour : {true, false}) {
        for (const bool wantShaded : {true, false}) {
            for (int i = 0; i < cells; ++i) {
                if (ioColors[i] != CellState::White || (shaded[i] == 1) != wantShaded) continue;
                if (needNeighbour && !nextToDecided(i)) continue;
                return SolverStepData(i, wantShaded ? CellState::Black : CellState::Gray, false, SolverRule::Solution);
            }
        }
    }
    return std::nullopt;
}

void LevelBooster::FindAllUnmarkedPairs(std::span<const int> fieldData, std::span<const CellState> ioColors, int width,
                                        int height, std::vector<std::pair<int, int>>& output) {
    const auto cells = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (ioColors.size() < cells || fieldData.size() < cells) throw Engine::IndexOutOfRangeException();
    // The line is cells start + k * stride for k < length.
    auto pairsOf = [&](int start, int stride, int length) {
        for (int k = 0; k < length; ++k) {
            const int a = start + k * stride;
            if (ioColors[a] != CellState::White) continue;
            for (int l = k + 1; l < length; ++l) {
                const int b = start + l * stride;
                if (ioColors[b] == CellState::White && fieldData[b] == fieldData[a]) output.emplace_back(a, b);
            }
        }
    };
    for (int y = 0; y < height; ++y) pairsOf(y * width, 1, width);
    for (int x = 0; x < width; ++x) pairsOf(x, width, height);
}

bool LevelBooster::CanBeMarked(int cell, std::span<const CellState> ioColors, std::span<const std::uint8_t> chosen, int width,
                               int height) {
    const int x = cell % width;
    const int y = cell / width;
    auto shaded = [&](int n) { return ioColors[n] == CellState::Black || chosen[n] != 0; };
    if (x > 0 && shaded(cell - 1)) return false;
    if (x < width - 1 && shaded(cell + 1)) return false;
    if (y > 0 && shaded(cell - width)) return false;
    if (y < height - 1 && shaded(cell + width)) return false;
    return true;
}

std::optional<CellIndexSet> LevelBooster::BruteForceSolutionSearch(
    std::span<const int> fieldData, std::span<const CellState> ioColors, int width, int height,
    const SolutionChecker::IQuendaSolutionChecker& solutionChecker) {
    SearchWork unlimited;
    return BruteForceSolutionSearch(fieldData, ioColors, width, height, solutionChecker, unlimited);
}

std::optional<CellIndexSet> LevelBooster::BruteForceSolutionSearch(std::span<const int> fieldData,
                                                                   std::span<const CellState> ioColors, int width, int height,
                                                                   const SolutionChecker::IQuendaSolutionChecker& solutionChecker,
                                                                   SearchWork& work) {
    work.spent = 0;
    work.exhausted = false;
    std::vector<std::pair<int, int>> pairs;
    FindAllUnmarkedPairs(fieldData, ioColors, width, height, pairs);
    if (pairs.empty()) return std::nullopt;

    // Pairs without a shared cell each need a shaded cell of their own: checking any
    // smaller choice would be wasted.
    std::size_t lowerBound = 0;
    {
        CellIndexSet scratch;
        for (const auto& [a, b] : pairs) {
            if (scratch.Contains(a) || scratch.Contains(b)) continue;
            ++lowerBound;
            scratch.Insert(a);
            scratch.Insert(b);
        }
    }

    // One entry per level of the search: state 0 = nothing chosen yet at this level, 1 =
    // the first cell of the level's pair was chosen, 2 = the second; cell = the cell whose
    // choice opened the level (the bottom entry's is a placeholder, never chosen); open =
    // the level's first pair with neither cell chosen (pairs.size() for none). A level's
    // chosen cells are those of the levels below it, so its open pair stays the same while
    // it is on the stack, and the pairs before its parent's open pair are closed for it too:
    // each level looks its pair up once, from just past its parent's.
    struct Entry {
        int state;
        int cell;
        std::size_t open;
    };
    const auto cells = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Membership of the chosen cells, one byte per cell, for the pair and neighbour tests.
    std::vector<std::uint8_t> isChosen(cells, 0);
    auto nextOpen = [&](std::size_t from) {
        while (from < pairs.size() && (isChosen[pairs[from].first] || isChosen[pairs[from].second])) ++from;
        return from;
    };
    CellIndexSet chosen;
    chosen.Reserve(pairs.size());
    std::vector<Entry> stack{{0, pairs.front().first, nextOpen(0)}};
    std::vector<CellState> trial(ioColors.begin(), ioColors.begin() + static_cast<std::ptrdiff_t>(cells));

    // What the checker would refuse in every field the search builds, found once: two
    // shaded cells side by side, two kept cells with the same number in a line. And the
    // White cells that repeat a kept cell's number in a line, which must be chosen. With
    // the pairs all closed, only these and the connectivity are left to look at, so a
    // field goes to the checker only when they hold.
    bool alwaysRefused = false;
    std::vector<int> mustBeChosen;
    for (std::size_t a = 0; a < cells && !alwaysRefused; ++a) {
        const int x = static_cast<int>(a) % width;
        if (ioColors[a] == CellState::Black) {
            if ((x + 1 < width && ioColors[a + 1] == CellState::Black) ||
                (a + width < cells && ioColors[a + width] == CellState::Black))
                alwaysRefused = true;
            continue;
        }
        bool repeatsKept = false;
        auto against = [&](std::size_t b) {
            if (b == a || fieldData[b] != fieldData[a] || ioColors[b] != CellState::Gray) return;
            if (ioColors[a] == CellState::Gray) alwaysRefused = true;
            repeatsKept = true;
        };
        const std::size_t row = a - static_cast<std::size_t>(x);
        for (int c = 0; c < width; ++c) against(row + static_cast<std::size_t>(c));
        for (std::size_t b = static_cast<std::size_t>(x); b < cells; b += static_cast<std::size_t>(width)) against(b);
        if (repeatsKept && ioColors[a] == CellState::White) mustBeChosen.push_back(static_cast<int>(a));
    }
    auto mayBeAccepted = [&] {
        if (alwaysRefused) return false;
        for (int cell : mustBeChosen)
            if (!isChosen[cell]) return false;
        std::copy_n(ioColors.begin(), cells, trial.begin());
        for (int cell : chosen) trial[cell] = CellState::Black;
        return SolutionChecker::FloodFillChecker::CanCheck(trial) &&
               SolutionChecker::FloodFillChecker::Check(trial, width, height, nullptr);
    };
    auto choose = [&](int cell, std::size_t open) {
        chosen.Insert(cell);
        isChosen[cell] = 1;
        stack.push_back({0, cell, nextOpen(open + 1)});
    };

    while (true) {
        if (work.budget >= 0 && work.spent >= work.budget) {
            work.exhausted = true;
            return std::nullopt;
        }
        Entry& top = stack.back();
        const std::size_t open = top.open;
        // The work of a scan from the first pair to the open one, which the unit is
        // defined by, so that a budget means the same as it always has.
        work.spent += static_cast<std::int64_t>(open < pairs.size() ? open + 1 : pairs.size());
        if (open < pairs.size()) {
            const auto& pair = pairs[open];
            if (top.state == 0 && CanBeMarked(pair.first, ioColors, isChosen, width, height)) {
                top.state = 1;
                choose(pair.first, open);
                continue;
            }
            if (top.state <= 1 && CanBeMarked(pair.second, ioColors, isChosen, width, height)) {
                top.state = 2;
                choose(pair.second, open);
                continue;
            }
        }

        // A pair still open here keeps two equal numbers of a line unshaded, so the checker
        // would refuse the field: it is counted as checked but not built.
        if (chosen.Size() >= lowerBound) work.spent += static_cast<std::int64_t>(cells);
        if (chosen.Size() >= lowerBound && open >= pairs.size() && mayBeAccepted()) {
            std::copy_n(ioColors.begin(), cells, trial.begin());
            for (int cell : chosen) FieldDataHelper::SetBlack(trial, cell, width, height);
            if (solutionChecker.Check(SolutionChecker::IQuendaSolutionChecker::Input(trial, fieldData, width, height), nullptr))
                return chosen;
        }

        const Entry popped = stack.back();
        stack.pop_back();
        if (!chosen.Erase(popped.cell)) {
            Engine::Log::Error("Something went wrong... Index not found!");
            return std::nullopt;
        }
        isChosen[popped.cell] = 0;
        if (chosen.Empty() && stack.back().state == 2) return std::nullopt;
    }
}

}  // namespace Game::Hints
