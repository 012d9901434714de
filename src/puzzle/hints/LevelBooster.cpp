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

bool LevelBooster::CanBeMarked(int cell, std::span<const CellState> ioColors, const CellIndexSet& chosen, int width, int height) {
    const int x = cell % width;
    const int y = cell / width;
    auto shaded = [&](int n) { return ioColors[n] == CellState::Black || chosen.Contains(n); };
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
    // choice opened the level (the bottom entry's is a placeholder, never chosen).
    struct Entry {
        int state;
        int cell;
    };
    CellIndexSet chosen;
    chosen.Reserve(pairs.size());
    std::vector<Entry> stack{{0, pairs.front().first}};
    const auto cells = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<CellState> trial(ioColors.begin(), ioColors.begin() + static_cast<std::ptrdiff_t>(cells));

    while (true) {
        if (work.budget >= 0 && work.spent >= work.budget) {
            work.exhausted = true;
            return std::nullopt;
        }
        const auto open = std::find_if(pairs.begin(), pairs.end(), [&](const std::pair<int, int>& p) {
            ++work.spent;
            return !chosen.Contains(p.first) && !chosen.Contains(p.second);
        });
        if (open != pairs.end()) {
            if (stack.back().state == 0 && CanBeMarked(open->first, ioColors, chosen, width, height)) {
                stack.back().state = 1;
                chosen.Insert(open->first);
                stack.push_back({0, open->first});
                continue;
            }
            if (stack.back().state <= 1 && CanBeMarked(open->second, ioColors, chosen, width, height)) {
                stack.back().state = 2;
                chosen.Insert(open->second);
                stack.push_back({0, open->second});
                continue;
            }
        }

        if (chosen.Size() >= lowerBound) {
            work.spent += static_cast<std::int64_t>(cells);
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
        if (chosen.Empty() && stack.back().state == 2) return std::nullopt;
    }
}

}  // namespace Game::Hints
