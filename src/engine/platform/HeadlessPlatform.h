#pragma once

// The platform of runs without a window: it does nothing visible and records every call
// ("MinimizeWindow", "ShowMessageBox", "OpenUrl") with its arguments, so tests can check
// what the game asked for. Message boxes answer MessageBoxAnswer (OK by default).
//
//     auto fake = std::make_unique<Engine::HeadlessPlatform>();
//     auto* platform = fake.get();
//     Engine::Platform::SetBackend(std::move(fake));
//     ... game code calls Engine::Platform::OpenUrl(...) ...
//     platform->Calls()[0].name == "OpenUrl";

#include <string>
#include <vector>

#include "engine/platform/PlatformBackend.h"

namespace Engine {

class HeadlessPlatform : public PlatformBackend {
public:
    struct Call {
        std::string name;
        std::vector<std::string> arguments;
        bool operator==(const Call&) const = default;
    };

    explicit HeadlessPlatform(float density = 1.0f) : _density(density) {}

    void MinimizeWindow() override;
    void RaiseWindow() override;
    bool ShowMessageBox(std::string_view title, std::string_view message, std::string_view okText,
                        std::string_view cancelText) override;
    bool OpenUrl(const std::string& url) override;
    float DisplayDensity() override { return _density; }
    bool SetClipboardText(const std::string& text) override;
    // Recorded; answers shareSheet (no sheet by default, as on the desktop).
    bool ShareText(const std::string& text) override;
    bool CanShareText() override { return shareSheet; }
    bool HasKeyboard() override { return keyboard; }

    const std::vector<Call>& Calls() const { return _calls; }
    void ClearCalls() { _calls.clear(); }
    bool messageBoxAnswer = true;
    // What SetClipboardText answers: false stands for a clipboard that refused the text.
    bool clipboardAnswer = true;
    // A phone: a share sheet, and no keyboard.
    bool shareSheet = false;
    bool keyboard = true;

private:
    float _density;
    std::vector<Call> _calls;
};

}  // namespace Engine
