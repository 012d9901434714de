#include "screens/options/OptionsMainPageView.h"

#include "data/settings/TextSize.h"
#include "engine/ui/Label.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationProvider.h"
#include "screens/options/OptionsItem.h"

namespace UI::Windows {

void OptionsMainPageView::Awake() {
    auto& column = BuildColumn();
    m_settingsOption = OptionsItem::Create(column, "Settings");
    m_settingsOption->SetIcon("\u2699");
    // Here rather than among the switches: a player who needs larger text finds it first,
    // and the settings page keeps its room for the rows the larger text makes taller.
    m_textSizeOption = OptionsItem::Create(column, "TextSize");
    m_textSizeOption->SetIcon("A");
    m_textSizeOption->SetValueWidth(140);
    m_aboutOption = OptionsItem::Create(column, "About");
    m_aboutOption->SetIcon("i");
    auto& localization = Localization::LocalizationProvider::Required(GetGameObject());
    localization.BindText(m_settingsOption->m_optionName, "options.page.settings.title");
    localization.BindText(m_aboutOption->m_optionName, "options.page.about.title");
    localization.BindText(m_textSizeOption->m_optionName, "options.page.settings.option.text_size");
    ShowTextSize(Data::TextSize::Normal);
    m_settingsOption->m_optionValue->SetText("\u203A");
    m_aboutOption->m_optionValue->SetText("\u203A");
}

void OptionsMainPageView::OnDestroy() {
    if (auto* localization = Localization::LocalizationProvider::Find(GetGameObject())) {
        localization->UnbindText(m_settingsOption->m_optionName);
        localization->UnbindText(m_aboutOption->m_optionName);
        localization->UnbindText(m_textSizeOption->m_optionName);
        localization->UnbindText(m_textSizeOption->m_optionValue);
    }
}

void OptionsMainPageView::ShowTextSize(int percent) {
    if (auto* localization = Localization::LocalizationProvider::Find(GetGameObject()))
        localization->BindText(m_textSizeOption->m_optionValue, Data::TextSize::NameKey(percent));
}

void OptionsMainPageView::OnSubscribe() {
    _settingsClick = m_settingsOption->click.Subscribe([this] { settingsOptionClick.Raise(); });
    _aboutClick = m_aboutOption->click.Subscribe([this] { aboutOptionClick.Raise(); });
    _textSizeClick = m_textSizeOption->click.Subscribe([this] { textSizeClick.Raise(); });
}

void OptionsMainPageView::OnUnSubscribe() {
    _settingsClick.Reset();
    _aboutClick.Reset();
    _textSizeClick.Reset();
}

}  // namespace UI::Windows
