#pragma once

// The store's review flow. PrepareDialog lets the platform fetch what it needs ahead of
// time; RequestDialog runs the flow and reports, on the main thread, an error or none:
//
//     review.RequestDialog([](std::exception_ptr error) {   // handed to the rate-us flow
//         if (error) ... // the flow failed; rethrow to read the message
//     });

#include <exception>
#include <functional>

namespace Tovera::RateUs {

class IRateUsProvider {
public:
    using Completion = std::function<void(std::exception_ptr error)>;

    virtual ~IRateUsProvider() = default;

    virtual void PrepareDialog() = 0;
    // An empty onComplete runs the flow and reports nothing.
    virtual void RequestDialog(Completion onComplete) = 0;
};

}  // namespace Tovera::RateUs
