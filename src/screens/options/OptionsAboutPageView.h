#pragma once

// The about page: the game's name, its version, the rights notice and three links (more
// games by the maker, the privacy policy, the terms of use).

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "screens/options/OptionsPageViewBase.h"

namespace Engine::UI {
class Label;
}

namespace UI::Windows {

class OptionsItem;

class OptionsAboutPageView final : public OptionsPageViewBase {
public:
    Engine::Event<> moreGamesClick;
    Engine::Event<> privacyClick;
    Engine::Event<> termsClick;

    Engine::UI::Label* m_appNameText = nullptr;
    Engine::UI::Label* m_versionText = nullptr;
    Engine::UI::Label* m_copyrightText = nullptr;
    OptionsItem* m_moreGamesOption = nullptr;
    OptionsItem* m_privacyOption = nullptr;
    OptionsItem* m_termsOption = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnSubscribe() override;
    void OnUnSubscribe() override;

private:
    std::vector<Engine::Subscription> _clicks;
};

}  // namespace UI::Windows
