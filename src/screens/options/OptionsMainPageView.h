#pragma once

// The options window's first page: the entries of the settings and the about page, named
// as the pages they open, and between them the text size row, which names the size in
// use and opens the size chooser (textSizeClick).

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "screens/options/OptionsPageViewBase.h"

namespace UI::Windows {

class OptionsItem;

class OptionsMainPageView final : public OptionsPageViewBase {
public:
    Engine::Event<> settingsOptionClick;
    Engine::Event<> aboutOptionClick;
    Engine::Event<> textSizeClick;

    OptionsItem* m_settingsOption = nullptr;
    OptionsItem* m_textSizeOption = nullptr;
    OptionsItem* m_aboutOption = nullptr;

    // Names the size in use on the text size row (percent of Data::TextSize::Steps).
    void ShowTextSize(int percent);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnSubscribe() override;
    void OnUnSubscribe() override;

private:
    Engine::Subscription _settingsClick;
    Engine::Subscription _aboutClick;
    Engine::Subscription _textSizeClick;
};

}  // namespace UI::Windows
