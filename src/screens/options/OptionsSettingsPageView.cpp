#include "screens/options/OptionsSettingsPageView.h"

#include <string>

#include "data/settings/SettingsProvider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ServiceScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationProvider.h"
#include "screens/options/OptionsItem.h"
#include "screens/options/SwitchItem.h"
#include "services/native/NativeUtil.h"
#include "themes/ColorKeys.h"
#include "themes/ThemedGraphic.h"
#include "ui/framework/views/ViewBuilder.h"
#include "ui/framework/views/ViewNames.h"
#include "ui/widgets/QuendaSwitch.h"

namespace UI::Windows {

namespace {

using namespace ::Tovera::UI::Views::Names;

GameObject* AddSpace(GameObject& column, const char* name, float height) {
    auto* space = GameObject::Create(name, &column);
    RectTransform::Of(*space);
    space->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(height);
    return space;
}

GameObject* AddSeparator(GameObject& column, const char* name) {
    auto* line = AddSpace(column, name, 1);
    line->AddComponent<Engine::UI::Image>()->SetRaycastTarget(false);
    line->AddComponent<ColorThemes::ThemedGraphic>(std::string(Keys::Separator));
    return line;
}

// A tip of two short lines under its switch, in the secondary text colour.
Engine::UI::Label* AddTip(GameObject& column, const char* name) {
    auto* tip = AddSpace(column, name, 40);
    auto* textObject = GameObject::Create("Text", tip);
    auto& rect = RectTransform::Of(*textObject);
    rect.Set(Engine::UI::AnchorPreset::StretchAll);
    rect.SetOffsetMin({16, 0});
    rect.SetOffsetMax({-16, 0});
    auto* label =
        Tovera::UI::Views::AddThemedLabel(*textObject, "Label", {.size = 14, .bold = false, .colorKey = Keys::TextSecondary});
    label->SetAlignment(Engine::UI::Alignment::UpperLeft);
    label->SetWrap(true);
    return label;
}

// The native application bridge where the page sits (the interface root's scope); none
// there is a device without a vibrator or a system colour scheme.
Tovera::NativeUtils::IApplicationUtils* ApplicationOf(const GameObject& page) {
    auto* native = Engine::ServiceScope::Find<Tovera::NativeUtils::NativeUtil>(page);
    return native ? &native->Application() : nullptr;
}

bool SystemDark(const GameObject& page) {
    auto* application = ApplicationOf(page);
    return application && application->GetSystemDarkThemeEnabled();
}

}  // namespace

void OptionsSettingsPageView::Awake() {
    auto& column = BuildColumn();
    m_vibrationSwitchItem = SwitchItem::Create(column, "Vibration", nullptr);
    m_vibrationSwitchItemSpace = AddSpace(column, "VibrationSpace", 8);
    m_syncDarkModeSwitchItem = SwitchItem::Create(column, "SyncDarkMode", nullptr);
    m_syncDarkModeSeparator = AddSeparator(column, "SyncDarkModeSeparator");
    m_darkModeSwitchItem = SwitchItem::Create(column, "DarkMode", nullptr);
    AddSeparator(column, "ThemeSeparator");
    m_zenModeSwitchItem = SwitchItem::Create(column, "ZenMode", nullptr);
    m_zenModeTipText = AddTip(column, "ZenModeTip");
    m_longTapSwitchItem = SwitchItem::Create(column, "LongTap", nullptr);
    m_longTapTipText = AddTip(column, "LongTapTip");
    m_highlightMistakesSwitchItem = SwitchItem::Create(column, "HighlightMistakes", nullptr);
    m_hintReasonsSwitchItem = SwitchItem::Create(column, "HintReasons", nullptr);
    AddSpace(column, "LanguageSpace", 8);
    m_languageOption = OptionsItem::Create(column, "Language");
    m_languageOption->SetValueWidth(140);

    auto& localization = Localization::LocalizationProvider::Required(GetGameObject());
    localization.BindText(m_vibrationSwitchItem->Text, "options.page.settings.option.vibration");
    localization.BindText(m_syncDarkModeSwitchItem->Text, "options.page.settings.option.sync_dark_mode");
    localization.BindText(m_darkModeSwitchItem->Text, "options.page.settings.option.dark_mode");
    localization.BindText(m_zenModeSwitchItem->Text, "options.page.settings.option.zen_mode");
    localization.BindText(m_zenModeTipText, "options.page.settings.option.zen_mode_tip");
    localization.BindText(m_longTapSwitchItem->Text, "options.page.settings.option.long_tap_marking");
    localization.BindText(m_longTapTipText, "options.page.settings.option.long_tap_marking_tip");
    localization.BindText(m_highlightMistakesSwitchItem->Text, "options.page.settings.option.highlight_mistakes");
    localization.BindText(m_hintReasonsSwitchItem->Text, "options.page.settings.option.hint_reasons");
    localization.BindText(m_languageOption->m_optionName, "options.page.settings.option.language");
    // Each table names its own language, so the row follows every switch.
    localization.BindText(m_languageOption->m_optionValue, "options.page.settings.option.language_name");
}

std::vector<Engine::UI::Label*> OptionsSettingsPageView::BoundLabels() const {
    return {m_vibrationSwitchItem->Text,
            m_syncDarkModeSwitchItem->Text,
            m_darkModeSwitchItem->Text,
            m_zenModeSwitchItem->Text,
            m_zenModeTipText,
            m_longTapSwitchItem->Text,
            m_longTapTipText,
            m_highlightMistakesSwitchItem->Text,
            m_hintReasonsSwitchItem->Text,
            m_languageOption->m_optionName,
            m_languageOption->m_optionValue};
}

void OptionsSettingsPageView::OnDestroy() {
    if (auto* localization = Localization::LocalizationProvider::Find(GetGameObject()))
        for (auto* label : BoundLabels()) localization->UnbindText(label);
}

void OptionsSettingsPageView::Initialize(const Data::SettingsProvider& settingsProvider) {
    _settingsProvider = &settingsProvider;
    for (auto* item : {m_vibrationSwitchItem, m_syncDarkModeSwitchItem, m_darkModeSwitchItem, m_zenModeSwitchItem,
                       m_longTapSwitchItem, m_highlightMistakesSwitchItem, m_hintReasonsSwitchItem})
        item->Switch->SetSettings(&settingsProvider);

    auto* application = ApplicationOf(GetGameObject());
    const bool vibrator = application && application->HasVibrator();
    m_vibrationSwitchItem->GetGameObject().SetActive(vibrator);
    m_vibrationSwitchItemSpace->SetActive(vibrator);
    if (vibrator) m_vibrationSwitchItem->Switch->Set(settingsProvider.Vibration(), false, true);

    const bool systemTheme = application && application->DarkThemeAvailable();
    const bool sync = systemTheme && settingsProvider.SyncDarkMode();
    const bool dark = sync ? application->GetSystemDarkThemeEnabled() : settingsProvider.DarkMode();
    m_syncDarkModeSwitchItem->GetGameObject().SetActive(systemTheme);
    m_syncDarkModeSeparator->SetActive(systemTheme);
    if (systemTheme) m_syncDarkModeSwitchItem->Switch->Set(sync, false, true);
    m_darkModeSwitchItem->Switch->Set(dark, false, true);
    m_darkModeSwitchItem->Switch->SetInteractable(!sync);

    m_zenModeSwitchItem->Switch->Set(settingsProvider.ZenMode(), false, true);
    m_longTapSwitchItem->Switch->Set(settingsProvider.LongTapMarking(), false, true);
    m_highlightMistakesSwitchItem->Switch->Set(settingsProvider.HighlightMistakes(), false, true);
    m_hintReasonsSwitchItem->Switch->Set(settingsProvider.HintReasons(), false, true);
}

void OptionsSettingsPageView::ShowSystemDarkState() {
    const bool dark = SystemDark(GetGameObject());
    if (m_darkModeSwitchItem->Switch->IsOn() != dark) m_darkModeSwitchItem->Switch->Set(dark, false, true);
}

void OptionsSettingsPageView::OnSyncSwitched(bool on) {
    SyncDarkModeSwitchClick.Raise(on);
    auto* dark = m_darkModeSwitchItem->Switch;
    dark->SetInteractable(!on);
    const bool state = on ? SystemDark(GetGameObject()) : (_settingsProvider && _settingsProvider->DarkMode());
    dark->Set(state, true, true);
}

void OptionsSettingsPageView::OnSubscribe() {
    _switches.clear();
    _switches.push_back(
        m_vibrationSwitchItem->Switch->StateChanged.Subscribe([this](bool on) { VibrationSwitchClick.Raise(on); }));
    _switches.push_back(m_syncDarkModeSwitchItem->Switch->StateChanged.Subscribe([this](bool on) { OnSyncSwitched(on); }));
    _switches.push_back(m_darkModeSwitchItem->Switch->StateChanged.Subscribe([this](bool on) { DarkModeSwitchClick.Raise(on); }));
    _switches.push_back(m_zenModeSwitchItem->Switch->StateChanged.Subscribe([this](bool on) { ZenModeSwitchClick.Raise(on); }));
    _switches.push_back(m_longTapSwitchItem->Switch->StateChanged.Subscribe([this](bool on) { LongTapSwitchClick.Raise(on); }));
    _switches.push_back(m_highlightMistakesSwitchItem->Switch->StateChanged.Subscribe(
        [this](bool on) { HighlightMistakesSwitchClick.Raise(on); }));
    _switches.push_back(
        m_hintReasonsSwitchItem->Switch->StateChanged.Subscribe([this](bool on) { HintReasonsSwitchClick.Raise(on); }));
    _switches.push_back(m_languageOption->click.Subscribe([this] { languageClick.Raise(); }));
}

void OptionsSettingsPageView::OnUnSubscribe() { _switches.clear(); }

}  // namespace UI::Windows
