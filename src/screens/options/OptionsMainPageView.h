#pragma once

// The options window's first page: two entries, named as the pages they open.

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "screens/options/OptionsPageViewBase.h"

namespace UI::Windows {

class OptionsItem;

class OptionsMainPageView final : public OptionsPageViewBase {
public:
    Engine::Event<> settingsOptionClick;
    Engine::Event<> aboutOptionClick;

    OptionsItem* m_settingsOption = nullptr;
    OptionsItem* m_aboutOption = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnSubscribe() override;
    void OnUnSubscribe() override;

private:
    Engine::Subscription _settingsClick;
    Engine::Subscription _aboutClick;
};

}  // namespace UI::Windows
