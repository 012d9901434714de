#pragma once

// Stand-in windows for the navigation tests: each records the calls it gets into a
// shared log ("B.Show(push,anim)"), and its animated show and close finish only when
// the test advances the shared animation clock, as real animations finish on later
// frames.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "ui/framework/navigation/IWindowController.h"

namespace NavigationTest {

// Pending animation completions, finished in order of their end time.
class AnimationClock {
public:
    void Start(float duration, std::function<void()> done) { _pending.push_back({_now + duration, std::move(done)}); }
    // Time moves to its final value before any completion runs. An animation started by a
    // completion therefore counts from the new time: in Advance(1) from 0, a follow-up of 0.4 ends
    // at 1.4 and waits for the next Advance.
    void Advance(float seconds) {
        _now += seconds;
        for (;;) {
            auto due = _pending.end();
            // The strict comparison keeps the first entry among equal end times, so animations
            // started together finish in the order they were started.
            for (auto it = _pending.begin(); it != _pending.end(); ++it)
                if (it->end <= _now + 1e-6f && (due == _pending.end() || it->end < due->end)) due = it;
            if (due == _pending.end()) return;
            // The callback is moved out and its entry erased before the call, because it may call
            // Start and reallocate the vector. The search then begins afresh.
            auto done = std::move(due->done);
            _pending.erase(due);
            if (done) done();
        }
    }
    std::size_t Pending() const { return _pending.size(); }

private:
    struct Entry {
        float end;
        std::function<void()> done;
    };
    float _now = 0;
    std::vector<Entry> _pending;
};

class FakeWindow : public Tovera::UI::Interfaces::IWindowController {
public:
    FakeWindow(std::string name, std::vector<std::string>& log, AnimationClock& clock, float duration = 0.4f)
        : name(std::move(name)), _log(log), _clock(clock), _duration(duration) {}

    Engine::GameObject* ViewTransform() const override { return nullptr; }
    std::type_index ViewType() const override { return typeid(void); }
    std::string WindowId() const override { return name; }
    void Initialize(Tovera::UI::UiManager&, Tovera::UI::WindowBase::AWindowView&) override { Record("Initialize"); }
    void OnOpened() override { Record("OnOpened"); }
    void Subscribe() override {
        Record("Subscribe");
        subscribed = true;
    }
    void UnSubscribe() override {
        Record("UnSubscribe");
        subscribed = false;
    }
    void BeforeShow() override { Record("BeforeShow"); }
    void Show(bool push, bool animation, Callback finished) override {
        Record("Show(" + Flags(push, animation) + ")");
        Finish("Show", animation, std::move(finished));
    }
    void Close(bool pop, bool animation, Callback finished) override {
        Record("Close(" + Flags(pop, animation) + ")");
        Finish("Close", animation, std::move(finished));
    }
    void Dispose() override {
        Record("Dispose");
        disposed = true;
    }

    const std::string name;
    bool subscribed = false;
    bool disposed = false;

private:
    static std::string Flags(bool first, bool animation) {
        return std::string(first ? "t" : "f") + "," + (animation ? "anim" : "now");
    }
    void Record(const std::string& call) { _log.push_back(name + "." + call); }
    // Without animation, finished runs before Show or Close returns and no "done" line is written.
    // With animation, "done" is logged first, so it precedes whatever the callback triggers.
    void Finish(const std::string& what, bool animation, Callback finished) {
        if (!animation) {
            if (finished) finished();
            return;
        }
        _clock.Start(_duration, [this, what, finished = std::move(finished)] {
            Record(what + " done");
            if (finished) finished();
        });
    }

    std::vector<std::string>& _log;
    AnimationClock& _clock;
    float _duration;
};

// A second and a derived window class, for closing by exact type.
class OtherWindow : public FakeWindow {
public:
    using FakeWindow::FakeWindow;
};
class DerivedWindow : public OtherWindow {
public:
    using OtherWindow::OtherWindow;
};

}  // namespace NavigationTest
