#include "screens/options/OptionsAboutPageView.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/system/AppInfo.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationProvider.h"
#include "screens/options/OptionsItem.h"
#include "themes/ColorKeys.h"
#include "ui/framework/views/ViewBuilder.h"
#include "ui/framework/views/ViewNames.h"

namespace UI::Windows {

namespace {

using namespace ::Tovera::UI::Views::Names;

Engine::UI::Label* AddLine(GameObject& column, const char* name, float height, float size, bool bold, std::string_view colorKey) {
    auto* line = GameObject::Create(name, &column);
    Engine::UI::RectTransform::Of(*line);
    line->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(height);
    return Tovera::UI::Views::AddThemedLabel(*line, "Label", {.size = size, .bold = bold, .colorKey = colorKey});
}

}  // namespace

void OptionsAboutPageView::Awake() {
    auto& column = BuildColumn();
    m_appNameText = AddLine(column, "AppName", 64, 32, true, Keys::TextPrimary);
    m_versionText = AddLine(column, "Version", 28, 16, false, Keys::TextSecondary);
    m_copyrightText = AddLine(column, "Copyright", 40, 14, false, Keys::TextSecondary);
    m_moreGamesOption = OptionsItem::Create(column, "MoreGames");
    m_privacyOption = OptionsItem::Create(column, "Privacy");
    m_termsOption = OptionsItem::Create(column, "Terms");
    for (auto* item : {m_moreGamesOption, m_privacyOption, m_termsOption}) item->m_optionValue->SetText("\u2197");

    auto& localization = Localization::LocalizationProvider::Required(GetGameObject());
    localization.BindText(m_appNameText, "options.page.about.app_name");
    localization.BindTextFormat(m_versionText, "options.page.about.app_version",
                                {Localization::FmtParam(std::string(Engine::AppInfo::Version()), false)});
    localization.BindText(m_copyrightText, "options.page.about.copyright");
    localization.BindText(m_moreGamesOption->m_optionName, "options.option.name.more_games");
    localization.BindText(m_privacyOption->m_optionName, "options.option.name.privacy");
    localization.BindText(m_termsOption->m_optionName, "options.option.name.terms");
}

void OptionsAboutPageView::OnDestroy() {
    if (auto* localization = Localization::LocalizationProvider::Find(GetGameObject())) {
        for (auto* label : {m_appNameText, m_versionText, m_copyrightText, m_moreGamesOption->m_optionName,
                            m_privacyOption->m_optionName, m_termsOption->m_optionName})
            localization->UnbindText(label);
    }
}

void OptionsAboutPageView::OnSubscribe() {
    _clicks.clear();
    _clicks.push_back(m_moreGamesOption->click.Subscribe([this] { moreGamesClick.Raise(); }));
    _clicks.push_back(m_privacyOption->click.Subscribe([this] { privacyClick.Raise(); }));
    _clicks.push_back(m_termsOption->click.Subscribe([this] { termsClick.Raise(); }));
}

void OptionsAboutPageView::OnUnSubscribe() { _clicks.clear(); }

}  // namespace UI::Windows
