#include "ui/framework/navigation/UiManager.h"

#include "engine/core/Exceptions.h"
#include "ui/framework/navigation/EscapeListener.h"
#include "ui/framework/navigation/FocusRing.h"
#include "ui/framework/navigation/NavigationStack.h"
#include "ui/framework/windows/AWindowView.h"

namespace Tovera::UI {

using Interfaces::IWindowController;
using Interfaces::WindowTransition;

UiManager::UiManager(UiRoot& root, const UiManagerSettings& settings) : _settings(settings), _root(&root) {
    _rootDestroying = root.Destroying.Subscribe([this] { RootOnDestroying(); });
    // The keyboard's focus is shown over every window.
    FocusRing::On(root.GetGameObject());
    _escape = EscapeListener::Instance().Escape.Subscribe([this] { EscapeListenerOnEscape(); });
}

// Both handlers capture a raw this, so the subscriptions must end before the members they use are
// gone.
UiManager::~UiManager() { StopListening(); }

void UiManager::StopListening() {
    _rootDestroying.Reset();
    _escape.Reset();
}

std::shared_ptr<IWindowController> UiManager::CurrentWindow() const {
    try {
        return _navStack->Peek()->WindowController;
    } catch (const Engine::InvalidOperationException&) {
        // An InvalidOperationException from Peek reads as "no window", so callers need not check
        // the count first.
        return nullptr;
    }
}

WindowBase::AWindowView& UiManager::GetViewForController(const IWindowController& controller) {
    UiRoot* root = _root.Get();
    if (!root) throw Engine::InvalidOperationException("The window manager's interface root has been destroyed");
    const std::type_index viewType = controller.ViewType();
    return root->GetViewOrSpawn(viewType, [this, viewType](Engine::GameObject& parent) -> WindowBase::AWindowView& {
        // The factory runs only when the root finds no active view of the class. The first
        // matching template wins, so a second one added for the same class is not reached.
        for (const auto& view : _settings.Views())
            if (view.type == viewType) return view.spawn(parent);
        throw Engine::InvalidOperationException(std::string("No view template for the view class ") + viewType.name() +
                                                "; add it to the UiManagerSettings");
    });
}

void UiManager::OpenWindow(const std::shared_ptr<IWindowController>& controller, const std::function<void()>& applyData,
                           bool isPopup, WindowTransition transition) {
    WindowBase::AWindowView& view = GetViewForController(*controller);
    // The view is attached before applyData runs because a controller may pass its data straight
    // on to the view, as the generic popup's does. A missing template throws before this point,
    // with nothing pushed yet.
    controller->Initialize(*this, view);
    if (applyData) applyData();
    _navStack->Push(controller, transition, isPopup);
    WindowChanged.Raise(controller.get());
    controller->OnOpened();
}

bool UiManager::BackInternal(WindowTransition transition, std::shared_ptr<IWindowController>& window, const Callback& onClosed) {
    window = nullptr;
    if (_navStack->Count() == 0) return false;
    WindowClosing.Raise(*_navStack->Peek()->WindowController);
    return _navStack->Pop(transition, window, onClosed);
}

bool UiManager::Back(WindowTransition transition, const Callback& onClosed) {
    std::shared_ptr<IWindowController> window;
    if (!BackInternal(transition, window, onClosed)) return false;
    WindowChanged.Raise(window.get());
    return true;
}

bool UiManager::CloseWindow(std::type_index controllerType, WindowTransition transition, const Callback& onClosed) {
    if (!WindowClosing.Empty()) WindowClosing.Raise(*_navStack->Peek()->WindowController);
    return _navStack->Close(controllerType, transition, onClosed);
}

void UiManager::RootOnDestroying() {
    // Goes out while the windows are still on the stack, so handlers can still look at them.
    BeforeRootDestroying.Raise();
    _escape.Reset();
    if (_navStack->Count() == 0) return;
    std::shared_ptr<IWindowController> window;
    // Each successful pass pops one window: with three open, three calls return true and the
    // fourth finds the stack empty and ends the loop.
    while (BackInternal(WindowTransition::None, window, {})) {
    }
    WindowChanged.Raise(nullptr);
}

}  // namespace Tovera::UI
