#pragma once

// Base of every window's controller, over its view class TView. It turns the window
// manager's calls into hooks for the concrete window:
//   OnInitialize  once, after the view is known;
//   BeforeShow    every time the window is about to be shown;
//   OnOpened      after the window has been pushed;
//   OnSubscribe / OnUnSubscribe  while the window is the one that reacts (connect and
//                 disconnect the view's events here);
//   OnEscape      the back key while subscribed: Back(AnimateClosing) when more than one
//                 window is open; override it where the back key must do otherwise;
//   Dispose       clean-up after the window is closed for good.
//
//     class StatisticsWindowController : public AWindowController<StatisticsWindowView> {
//         std::string WindowId() const override { return "statistics"; }
//         void OnSubscribe() override {
//             WhileSubscribed(view()->backButtonClick, [this] { OnBack(); });
//         }
//     };
//
// The window's services come from the manager that opened it: services() is the
// manager's current WindowServices record. Anything that may call back after the
// window is gone (an advert, a popup's answer, a delay, an event of a longer-lived
// object) goes through Guarded, which drops the call once the controller is destroyed:
//
//     ads.ShowInterstitial(false, "game_win", Guarded([this] { OpenWinScreen(); }));
//     _onPause = services().applicationPause->Subscribe(Guarded([this](bool p) { ... }));

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Subscription.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "ui/framework/navigation/IWindowController.h"
#include "ui/framework/navigation/UiManager.h"
#include "ui/framework/windows/AWindowView.h"
#include "ui/framework/windows/WindowServices.h"

namespace Tovera::UI::WindowBase {

template <class TView>
class AWindowController : public Interfaces::IWindowController {
public:
    Engine::GameObject* ViewTransform() const final {
        TView* v = view();
        return v ? &v->GetGameObject() : nullptr;
    }
    std::type_index ViewType() const final { return typeid(TView); }

    void Initialize(UiManager& manager, AWindowView& windowView) final {
        auto* typed = dynamic_cast<TView*>(&windowView);
        if (!typed) throw Engine::InvalidOperationException("Invalid cast: the window was given a view of another class");
        _uiManager = &manager;
        _view = typed;
        OnInitialize();
    }

    void Subscribe() final {
        if (TView* v = view()) v->Subscribe();
        // Guarded, so a raise already under way cannot reach a controller freed by an
        // earlier handler of the same raise.
        if (!_escape.Active()) _escape = _uiManager->Escape.Subscribe(Guarded([this] { OnEscape(); }));
        OnSubscribe();
    }

    void UnSubscribe() final {
        OnUnSubscribe();
        _whileSubscribed.clear();
        _escape.Reset();
        if (TView* v = view()) v->UnSubscribe();
    }

    void OnOpened() override {}
    void Dispose() override {}
    void BeforeShow() override {}
    void Show(bool push, bool animation = true, Callback animationFinished = {}) override {
        if (TView* v = view()) v->Show(push, animation, std::move(animationFinished));
        else if (animationFinished) animationFinished();
    }
    void Close(bool pop, bool animation = true, Callback animationFinished = {}) override {
        if (TView* v = view()) v->Close(pop, animation, std::move(animationFinished));
        else if (animationFinished) animationFinished();
    }

protected:
    virtual void OnInitialize() {}
    virtual void OnSubscribe() {}
    virtual void OnUnSubscribe() {}
    virtual void OnEscape() {
        if (_uiManager->WindowsCount() > 1) _uiManager->Back(Interfaces::WindowTransition::AnimateClosing);
    }

    // The manager that opened the window, for opening more and going back.
    UiManager& uiManager() const {
        if (!_uiManager)
            throw Engine::InvalidOperationException("The window is not initialized yet: open it through a UiManager");
        return *_uiManager;
    }
    // The window's view; null once the view's object has been destroyed.
    TView* view() const { return _view.Get(); }
    // The services handed down by the manager that opened the window; a window of a
    // higher layer names its layer's record (services<Game::GameServices>()).
    template <class R = WindowServices>
    const R& services() const {
        if constexpr (std::is_same_v<R, WindowServices>) return uiManager().Services();
        else return ServicesAs<R>(uiManager().Services());
    }

    // fn, called only while this controller exists: for callbacks that may come after
    // the window has closed and its controller has gone.
    template <class F>
    auto Guarded(F fn) const {
        return [alive = std::weak_ptr<const char>(_lifetime), fn = std::move(fn)](auto&&... args) mutable {
            if (!alive.expired()) fn(std::forward<decltype(args)>(args)...);
        };
    }

    // Listens to event (guarded) until the window unsubscribes: for the view's events,
    // connected in OnSubscribe.
    template <class... Args, class F>
    void WhileSubscribed(Engine::Event<Args...>& event, F handler) {
        _whileSubscribed.push_back(event.Subscribe(Guarded(std::move(handler))));
    }

private:
    UiManager* _uiManager = nullptr;
    Engine::WeakRef<TView> _view;
    std::shared_ptr<const char> _lifetime = std::make_shared<const char>(0);
    Engine::Subscription _escape;
    std::vector<Engine::Subscription> _whileSubscribed;
};

}  // namespace Tovera::UI::WindowBase
