#pragma once

// The process-wide review flow: created on first use as the desktop form over the hooks
// given to NativeUtil::Initialize (so initialise the bridges first). Tests may install
// a fake.
//
//     Tovera::RateUs::RateUsProvider::Instance().RequestDialog(onComplete);

#include <memory>

#include "services/native/IRateUsProvider.h"

namespace Tovera::RateUs {

class RateUsProvider {
public:
    RateUsProvider() = delete;

    static IRateUsProvider& Instance();
    static void Install(std::unique_ptr<IRateUsProvider> provider);
};

}  // namespace Tovera::RateUs
