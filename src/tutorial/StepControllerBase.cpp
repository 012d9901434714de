/*
 * Drops the listeners of all three events, so they must subscribe again when the step is
 * re-entered.
 */
#include "tutorial/StepControllerBase.h"

namespace Game::Tutorial {

void StepControllerBase::Uninitialize() {
    BlockGameInputUpdated.Clear();
    BlockNextButtonUpdated.Clear();
    TextUpdated.Clear();
}

}  // namespace Game::Tutorial
