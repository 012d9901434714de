#include "game/hints/LevelBooster.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "game/hints/AAASolverStep.h"
#include "game/hints/ABAASolverStep.h"
#include "game/hints/ABASolverStep.h"
#include "game/hints/DoubleCornersSolverStep.h"
#include "game/hints/EliminateIsolationsSolverStep.h"
#include "game/hints/FieldDataHelper.h"
#include "game/hints/MarkRemainingSolverStep.h"
#include "game/hints/TripleCornersSolverStep.h"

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

std::span<const SolverStep* const> LevelBooster::OneTimeSteps() {
    return oneTimeSteps;
}

std::span<const SolverStep* const> LevelBooster::IterativeSteps() {
    return iterativeSteps;
}

const HintConfig& LevelBooster::ResolverConfig() {
    static const HintConfig config = MakeResolverConfig();
    return config;
}

int LevelBooster::TryBoost(const HintConfig& config, const Levels::LevelConfig& level, std::span<CellState> ioColors,
                           const SolutionChecker::IQuendaSolutionChecker& solutionChecker, bool bruteForceEnabled,
                           std::vector<SolverStepData>* stepsOut, int* searchCellsOut) {
    if (searchCellsOut != nullptr) *searchCellsOut = 0;
    const int target = config.TargetTotalPasses;
    const bool unlimited = target == -1;
    if (target <= 0 && !unlimited) throw Engine::ArgumentOutOfRangeException("targetPasses", "Must be -1 or greater than 0");

    int sum = 0;
    for (const SolverStep* step : OneTimeSteps()) {
        if (!unlimited && target - sum <= 0) return sum;
        sum += step->Execute(config, level, ioColors, stepsOut, target - sum);
    }

    bool iterativeProgress = false;
    for (bool sweepProgress = true; sweepProgress;) {
        sweepProgress = false;
        for (const SolverStep* step : IterativeSteps()) {
            if (!unlimited && target - sum <= 0) return sum;
            const int made = step->Execute(config, level, ioColors, stepsOut, target - sum);
            sum += made;
            if (made > 0) sweepProgress = true;
        }
        iterativeProgress |= sweepProgress;
    }

    if (!bruteForceEnabled || (!unlimited && iterativeProgress)) return sum;
    const SolutionChecker::IQuendaSolutionChecker::Input input(level, ioColors);
    if (solutionChecker.Check(input, nullptr)) return sum;

    const auto found = BruteForceSolutionSearch(level.fieldData, ioColors, level.width, level.height, solutionChecker);
    if (!found) return sum;
    for (int cell : *found) {
        FieldDataHelper::SetBlack(ioColors, cell, level.width, level.height);
        if (stepsOut != nullptr) stepsOut->emplace_back(cell, CellState::Black, false);
    }
    const int added = static_cast<int>(found->Size());
    if (searchCellsOut != nullptr) *searchCellsOut = added;
    return sum + added;
}

// Appends to output without clearing it. Three equal White cells 0, 1 and 2 in a row give (0, 1),
// (0, 2) and (1, 2). No pair comes twice, as two different cells share at most one line.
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

bool LevelBooster::CanBeMarked(int cell, std::span<const CellState> ioColors, const CellIndexSet& chosen, int width,
                               int height) {
    const int x = cell % width;
    const int y = cell / width;
    // Cells chosen by the search are not written into ioColors while it runs, so both places have
    // to be asked.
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
        const auto open = std::find_if(pairs.begin(), pairs.end(), [&](const std::pair<int, int>& p) {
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
            std::copy_n(ioColors.begin(), cells, trial.begin());
            for (int cell : chosen) FieldDataHelper::SetBlack(trial, cell, width, height);
            if (solutionChecker.Check(SolutionChecker::IQuendaSolutionChecker::Input(trial, fieldData, width, height),
                                      nullptr))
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
