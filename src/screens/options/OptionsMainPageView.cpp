#include "screens/options/OptionsMainPageView.h"

#include "engine/ui/Label.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationProvider.h"
#include "screens/options/OptionsItem.h"

namespace UI::Windows {

void OptionsMainPageView::Awake() {
    auto& column = BuildColumn();
    m_settingsOption = OptionsItem::Create(column, "Settings");
    m_settingsOption->SetIcon("\u2699");
    m_aboutOption = OptionsItem::Create(column, "About");
    m_aboutOption->SetIcon("i");
    auto& localization = Localization::LocalizationProvider::Required(GetGameObject());
    localization.BindText(m_settingsOption->m_optionName, "options.page.settings.title");
    localization.BindText(m_aboutOption->m_optionName, "options.page.about.title");
    m_settingsOption->m_optionValue->SetText("\u203A");
    m_aboutOption->m_optionValue->SetText("\u203A");
}

void OptionsMainPageView::OnDestroy() {
    if (auto* localization = Localization::LocalizationProvider::Find(GetGameObject())) {
        localization->UnbindText(m_settingsOption->m_optionName);
        localization->UnbindText(m_aboutOption->m_optionName);
    }
}

void OptionsMainPageView::OnSubscribe() {
    _settingsClick = m_settingsOption->click.Subscribe([this] { settingsOptionClick.Raise(); });
    _aboutClick = m_aboutOption->click.Subscribe([this] { aboutOptionClick.Raise(); });
}

void OptionsMainPageView::OnUnSubscribe() {
    _settingsClick.Reset();
    _aboutClick.Reset();
}

}  // namespace UI::Windows
