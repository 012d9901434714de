#pragma once

// A window that takes an opening argument: UiManager::Open<T, TS>(data) hands the data
// over after Initialize and before the window is pushed.

namespace Tovera::UI::Interfaces {

template <class TS>
class IConfigurableWindow {
public:
    virtual ~IConfigurableWindow() = default;
    virtual void Initialize(const TS& data) = 0;
};

}  // namespace Tovera::UI::Interfaces
