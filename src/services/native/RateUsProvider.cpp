/*
 * Holds the single review-flow provider in a slot that Instance fills on first use and Install
 * replaces.
 */
#include "services/native/RateUsProvider.h"

#include <utility>

#include "services/native/NativeUtil.h"
#include "services/native/RateUsProvider_Desktop.h"

namespace Tovera::RateUs {

namespace {

std::unique_ptr<IRateUsProvider>& Slot() {
    static auto* slot = new std::unique_ptr<IRateUsProvider>();
    return *slot;
}

}  // namespace

IRateUsProvider& RateUsProvider::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<RateUsProvider_Desktop>(NativeUtils::NativeUtil::Hooks());
    return *slot;
}

// Null empties the slot, so the next Instance call builds the desktop form anew.
void RateUsProvider::Install(std::unique_ptr<IRateUsProvider> provider) { Slot() = std::move(provider); }

}  // namespace Tovera::RateUs
