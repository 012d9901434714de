// The examples that open the headers below, written out so that they compile. The build
// compiles this file and never runs it; the test HeaderExamples.MatchTheirHeaders
// (cmake/CheckHeaderExamples.cmake) checks that every code line of a header's example
// appears in the section that a "// Example of" line opens here. So an example that
// drifts from the code breaks the build, and one edited only in its header fails the test.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/migration/UserDataVersionTable.h"
#include "data/settings/SettingsProvider.h"
#include "engine/core/Event.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Subscription.h"
#include "engine/platform/AppHostOptions.h"
#include "engine/platform/desktop/ChildProcess.h"
#include "engine/platform/desktop/NetworkConnectivity.h"
#include "engine/platform/desktop/NetworkConnectivityWatch.h"
#include "engine/render/GlProbe.h"
#include "engine/render/Rect.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayoutVersion.h"
#include "engine/scene/ServiceScope.h"
#include "engine/storage/CappedFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/LogFile.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SafeFile.h"
#include "engine/storage/StorageException.h"
#include "engine/system/AppInfo.h"
#include "engine/system/Random.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutBoundary.h"
#include "engine/ui/MaxWidthFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/Toggle.h"
#include "game/field/CellsNumberUtil.h"
#include "game/field/FieldModel.h"
#include "game/stopwatch/Stopwatch.h"
#include "gameplay/session/GameWindowSettings.h"
#include "gameplay/trends/QuendaTrendsManager.h"
#include "gameplay/trends/TrendRequestData.h"
#include "levels/db/DbProviderBase.h"
#include "levels/db/Gzip.h"
#include "levels/db/SqliteCommand.h"
#include "levels/db/SqliteDataReader.h"
#include "localization/Culture.h"
#include "localization/FmtParam.h"
#include "localization/LocalizationData.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationProvider.h"
#include "puzzle/hints/HintConfig.h"
#include "puzzle/records/LevelConfig.h"
#include "puzzle/records/LevelData.h"
#include "puzzle/solution/CellIndexSet.h"
#include "puzzle/solution/FloodFillChecker.h"
#include "puzzle/solution/QuendaSolutionChecker.h"
#include "screens/difficulty/DifficultySelectorWindowController.h"
#include "screens/game/GameScreenLayout.h"
#include "screens/game/GameWindowController.h"
#include "screens/game/GameWindowView.h"
#include "screens/game/PauseCardLayout.h"
#include "screens/game/StatusBarView.h"
#include "screens/menu/MenuWindowController.h"
#include "screens/options/OptionsItem.h"
#include "screens/options/OptionsWindowController.h"
#include "screens/statistics/StatisticsWindowController.h"
#include "screens/statistics/StatisticsWindowPageView.h"
#include "screens/statistics/TabButtonGroupView.h"
#include "screens/tips/TutorialTipWindowController.h"
#include "screens/win/WinScreenController.h"
#include "services/ads/AdsConfig.h"
#include "services/ads/AdsEventLog_Desktop.h"
#include "services/ads/HouseAdsSdk.h"
#include "services/ads/IAdsController.h"
#include "services/analytics/AnalyticsData.h"
#include "services/analytics/IQuendaAnalytics.h"
#include "services/analytics/QuendaAnalytics.h"
#include "services/analytics/ToveraAnalyticsBase.h"
#include "services/native/IApplicationUtils.h"
#include "services/native/LegalDocuments.h"
#include "services/notifications/NotificationsProviderFactory.h"
#include "services/notifications/SystemdUserTimer.h"
#include "statistics/IStatisticsManager.h"
#include "themes/ColorKeys.h"
#include "themes/QuendaThemeConfig.h"
#include "themes/QuendaThemeKey.h"
#include "themes/QuendaThemesManager.h"
#include "themes/QuendaThemesProvider.h"
#include "themes/ThemedGraphic.h"
#include "tutorial/HighlightedField.h"
#include "tutorial/ITutorialGameWindow.h"
#include "tutorial/StepControllerBase.h"
#include "tutorial/TutorialV2Config.h"
#include "tutorial/TutorialV2Controller.h"
#include "tutorial/TutorialV2FieldController.h"
#include "tutorial/TutorialV2View.h"
#include "ui/framework/ads/HouseAdOverlayView.h"
#include "ui/framework/navigation/EscapeListener.h"
#include "ui/framework/navigation/UiManager.h"
#include "ui/framework/navigation/UiManagerSettings.h"
#include "ui/framework/navigation/UiRoot.h"
#include "ui/framework/safearea/SafeAreaListener.h"
#include "ui/framework/views/IconShapes.h"
#include "ui/framework/views/ScreenScaling.h"
#include "ui/framework/views/ViewBuilder.h"
#include "ui/framework/views/ViewNames.h"
#include "ui/framework/windows/AWindowController.h"
#include "ui/widgets/CounterButton.h"
#include "ui/widgets/HorizontalSwipeController.h"
#include "ui/widgets/LinearGradient.h"
#include "ui/widgets/LongPressButton.h"
#include "ui/widgets/QuendaSwitch.h"
#include "ui/widgets/Switch.h"
#include "ui/widgets/ThemedLinearGradient.h"
#include "ui/widgets/ThemedSwitch.h"

namespace Examples {

void StartGame() {}
void NextPage() {}
void Show(int) {}

// Example of engine/core/Event.h
class View {
public:
    void Listen(Engine::Event<int>& changed) { _onChanged = changed.Subscribe(this, &View::OnChanged); }

private:
    void OnChanged(int value) { Show(value); }
    Engine::Subscription _onChanged;
};

void EventExample() {
    Engine::Event<int> changed;
    Engine::Subscription sub = changed.Subscribe([](int v) { Show(v); });
    View view;
    view.Listen(changed);
    changed.Raise(3);
    sub.Reset();
}

// Example of engine/ui/Button.h
Engine::Subscription ButtonExample(Engine::GameObject* object) {
    auto* play = object->AddComponent<Engine::UI::Button>();
    Engine::Subscription onPlay = play->OnClick.Subscribe([] { StartGame(); });
    return onPlay;
}

// Example of engine/ui/Toggle.h
Engine::Subscription ToggleExample(Engine::GameObject* object, Engine::GameObject* tick) {
    auto* sound = object->AddComponent<Engine::UI::Toggle>();
    sound->SetCheckmark(tick);
    Engine::Subscription onSound = sound->ValueChanged.Subscribe([](bool on) { Show(on); });
    return onSound;
}

// Example of game/field/FieldModel.h
Engine::Subscription FieldModelExample(const Game::Hints::HintConfig& hintConfig, const Game::Levels::LevelConfig& config,
                                       int hintsAtStart, int i, bool highlightMistakes) {
    Game::Field::FieldModel model(hintConfig, config, hintsAtStart);
    Engine::Subscription onCell = model.onCellChanged.Subscribe([](int cell) { Show(cell); });
    model.StartTimeTracker();
    model.TakeHistorySnapshot();
    model.ToggleCell(i);
    model.AddClicks(1);
    model.CheckWin(highlightMistakes);
    if (model.HasHint()) {
        model.ApplyHint();
        model.CheckWin(highlightMistakes);
        model.ConsumeHint();
    }
    return onCell;
}

// Example of engine/render/GlProbe.h
int GlProbeExample(int argc, char** argv, Engine::AppHostOptions& options) {
    if (auto code = Engine::GlProbe::RunIfAsked(argc, argv)) return *code;
    options.glProbeCommand = Engine::GlProbe::SelfCommand();
    return 0;
}

// Example of engine/ui/LayoutBoundary.h
void LayoutBoundaryExample(Engine::GameObject* clock) { clock->AddComponent<Engine::UI::LayoutBoundary>(); }

// Example of engine/scene/LayoutVersion.h
class MyLayout {
public:
    void SetGap(float gap);

private:
    float _gap = 0.0f;
};
void MyLayout::SetGap(float gap) {
    _gap = gap;
    Engine::LayoutVersion::Bump();
}

// Example of game/stopwatch/Stopwatch.h
void StopwatchExample(float savedSeconds) {
    Game::Stopwatch clock(savedSeconds, 0.1f);
    Engine::Subscription onTime = clock.timeChanged.Subscribe([](float seconds) { Show(static_cast<int>(seconds)); });
    clock.Start();
    clock.Pause();
    clock.Start();
    clock.Stop();
}

// Example of themes/QuendaThemesManager.h
Engine::Color ThemesManagerExample(const ColorThemes::QuendaThemesProvider& provider) {
    using ColorThemes::QuendaThemeConfig;
    ColorThemes::QuendaThemesManager themes(provider);
    Engine::Subscription onTheme = themes.ThemeChanged().Subscribe([](const QuendaThemeConfig& theme) { (void)theme; });
    themes.SetTheme(ColorThemes::QuendaThemeKey::Dark);
    return themes.GetColor(ColorThemes::ColorKeys::TextPrimary);
}

// Example of data/settings/SettingsProvider.h
void SettingsProviderExample(Data::QuendaPrefsManager& prefs, Tovera::NativeUtils::IApplicationUtils& application,
                             Data::ISettingsAnalytics& analytics) {
    Data::SettingsProvider settings(prefs, application);
    settings.Initialize();
    Engine::Subscription onDark = settings.DarkModeChanged.Subscribe([](bool on) { Show(on); });
    settings.SetAnalytics(&analytics);
}

// Example of ui/framework/safearea/SafeAreaListener.h
Engine::Subscription SafeAreaListenerExample() {
    Engine::Subscription onArea =
        Tovera::UI::SafeAreaListener::instance().Changed.Subscribe([](Engine::Rect area) { Show(static_cast<int>(area.y)); });
    return onArea;
}

// Example of ui/framework/navigation/EscapeListener.h
Engine::Subscription EscapeListenerExample() {
    Engine::Subscription onEscape = Tovera::UI::EscapeListener::Instance().Escape.Subscribe([] { NextPage(); });
    return onEscape;
}

// Example of ui/framework/navigation/UiManager.h
void UiManagerExample(Tovera::UI::UiRoot* uiRoot, const Tovera::UI::UiManagerSettings& settings) {
    using Tovera::UI::Interfaces::IWindowController;
    using UI::Windows::MenuWindowController;
    Tovera::UI::UiManager ui(*uiRoot, settings);
    ui.Open<MenuWindowController>();
    Engine::Subscription onTop = ui.WindowChanged.Subscribe([](IWindowController* top) { (void)top; });
}

// Example of ui/widgets/Switch.h
Engine::Subscription SwitchExample(Engine::GameObject* object, Engine::UI::Graphic* trackImage, Engine::GameObject* knobObject,
                                   Engine::UI::CanvasGroup* group) {
    auto* sw = object->AddComponent<Tovera::UI::Switch>();
    sw->SetParts(trackImage, knobObject, group);
    Engine::Subscription onSwitch = sw->StateChanged.Subscribe([](bool on) { Show(on); });
    sw->Set(true, /*animate*/ false, /*silent*/ true);
    return onSwitch;
}

// Example of ui/widgets/LongPressButton.h
void LongPressButtonExample(Engine::GameObject* cell, const Data::SettingsProvider& settings) {
    auto* button = cell->AddComponent<Tovera::UI::LongPressButton>();
    Engine::Subscription onTap = button->onClick().Subscribe([] { Show(1); });
    Engine::Subscription onHold = button->onLongPress().Subscribe([] { Show(2); });
    button->SetLongPressEnabled(settings.LongTapMarking());
}

// Example of ui/widgets/HorizontalSwipeController.h
Engine::Subscription HorizontalSwipeControllerExample(Engine::GameObject* page) {
    auto* swipe = page->AddComponent<Tovera::UI::HorizontalSwipeController>();
    Engine::Subscription onSwipe = swipe->released.Subscribe([](float dx) {
        if (dx < -80) NextPage();
    });
    return onSwipe;
}

// Example of ui/widgets/CounterButton.h
Engine::Subscription CounterButtonExample(Engine::GameObject* object, Engine::GameObject* badgeObject,
                                          Engine::UI::Label* badgeLabel, Engine::GameObject* iconObject) {
    auto* hint = object->AddComponent<Tovera::UI::CounterButton>();
    hint->SetParts(badgeObject, badgeLabel, iconObject);
    hint->SetCounterValue(3);
    Engine::Subscription onHint = hint->OnClick.Subscribe([] { Show(3); });
    return onHint;
}

// Example of tutorial/TutorialV2Controller.h
void TutorialV2ControllerExample(Game::Tutorial::TutorialV2View& view, Game::Tutorial::TutorialV2Config& config,
                                 Analytics::IQuendaAnalytics* analytics, Data::SettingsProvider* settings,
                                 Data::QuendaPrefsManager* prefs, Game::Tutorial::ITutorialGameWindow* gameScreen,
                                 Game::Tutorial::TutorialV2FieldController& fieldController) {
    using Game::Tutorial::TutorialV2Controller;
    auto closeGameScreen = [] { StartGame(); };
    auto openWarning = [](const std::function<void()>& skip) { skip(); };
    TutorialV2Controller tutorial(view, config, {analytics, settings, prefs});
    Engine::Subscription onDone = tutorial.Completed.Subscribe([&] { closeGameScreen(); });
    tutorial.ShowSkipWarningPopup = [&](std::function<void()> skip) {
        openWarning(skip);
        return true;
    };
    tutorial.Init(gameScreen, fieldController);
    tutorial.Show(true, {});
    tutorial.BeforeExit();
    tutorial.Dispose();
}

// Example of tutorial/TutorialV2FieldController.h
void TutorialV2FieldControllerExample(Game::Field::FieldView* view, const Game::Field::FieldView::Settings& viewSettings,
                                      Data::SettingsProvider& settings, const Game::Hints::HintConfig& hintConfig,
                                      const Game::Levels::LevelConfig& tutorialLevel,
                                      const std::vector<Game::CellState>& target) {
    using Game::Tutorial::TutorialV2FieldController;
    TutorialV2FieldController field(*view, viewSettings, settings);
    field.Initialize(hintConfig, tutorialLevel, -1);
    field.SetStencil(target);
    Engine::Subscription onMove = field.AfterAllCellsHandled.Subscribe([&] { Show(0); });
}

// Example of tutorial/TutorialV2View.h
Engine::Subscription TutorialV2ViewExample(Engine::GameObject& overlayParent, Game::Tutorial::HighlightedField* layer,
                                           const Game::Tutorial::TutorialV2Config* config,
                                           Game::Tutorial::StepControllerBase* stepController) {
    using Game::Tutorial::TutorialV2View;
    auto* view = TutorialV2View::Create(overlayParent);
    view->Init(layer, config);
    view->SetStep(stepController, true, [] { Show(0); });
    Engine::Subscription onNext = view->NextClick.Subscribe([&] { Show(1); });
    return onNext;
}

// Example of screens/options/OptionsItem.h
Engine::Subscription OptionsItemExample(Engine::GameObject* page, Localization::LocalizationManager& localization) {
    using UI::Windows::OptionsItem;
    auto* item = OptionsItem::Create(*page, "Settings");
    localization.BindText(item->optionName(), "options.page.settings.title");
    Engine::Subscription onItem = item->click.Subscribe([] { NextPage(); });
    return onItem;
}

// Example of screens/statistics/TabButtonGroupView.h
Engine::Subscription TabButtonGroupViewExample(Engine::GameObject& parent) {
    using UI::Windows::TabButtonGroupView;
    auto* tabs = TabButtonGroupView::Create(parent, 4);
    Engine::Subscription onTab = tabs->buttonClick.Subscribe([](int index) { Show(index); });
    return onTab;
}

// Example of screens/game/GameWindowView.h
class GameScreen final : public Tovera::UI::WindowBase::AWindowController<UI::Windows::GameWindowView> {
public:
    std::string WindowId() const override { return "example"; }

protected:
    void OnSubscribe() override {
        WhileSubscribed(view()->pauseClick, [this] { Pause(true); });
        view()->SetPausedScreenActive(true);
        view()->SetStatusBarVisible(!zenMode);
    }

private:
    void Pause(bool paused) { zenMode = paused; }
    bool zenMode = false;
};

// Example of ui/framework/views/ViewNames.h
namespace ViewNamesExample {
namespace {
using namespace ::Tovera::UI::Views::Names;
}
void Build(GameObject& parent) {
    auto* titleObject = GameObject::Create("Title", &parent);
    RectTransform::Of(*titleObject).Set(AnchorPreset::StretchAll);
    Views::AddThemedLabel(*titleObject, "Text", {.size = 32, .colorKey = Keys::TextPrimary});
}
}  // namespace ViewNamesExample

// Example of ui/framework/views/IconShapes.h
void IconShapesExample(Engine::UI::Button* button) {
    namespace Keys = ColorThemes::ColorKeys;
    Tovera::UI::Views::IconShapes::Gear(button->GetGameObject(), Keys::ButtonSecondaryText);
}

// Example of ui/framework/views/ScreenScaling.h
void ScreenScalingExample(Engine::GameObject* canvasObject, Engine::GameObject* panel) {
    using Tovera::UI::Views::ScreenScaling;
    ScreenScaling::Apply(*canvasObject->AddComponent<Engine::UI::CanvasScaler>());
    ScreenScaling::KeepInColumn(*panel);
}

// Example of ui/framework/ads/HouseAdOverlayView.h
void HouseAdOverlayViewExample(Engine::GameObject* canvas, Localization::LocalizationManager& localization,
                               Ads::HouseAdsSdk* sdk) {
    using Engine::GameObject;
    auto* overlay = GameObject::Create("HouseAds", canvas)->AddComponent<Tovera::UI::HouseAdOverlayView>();
    overlay->Initialize(localization, {.closeAdvert = [sdk] { sdk->CloseAdvert(); },
                                       .bannerClicked = [](const std::string& creative) { Show(int(creative.size())); }});
    sdk->SetOverlayHooks([overlay](const Ads::HouseAdvert& ad) { overlay->ShowAdvert(ad); },
                         [overlay](Ads::AdSdkType kind) { overlay->HideAdvert(kind); });
}

// Example of ui/widgets/QuendaSwitch.h
void QuendaSwitchExample(Engine::GameObject* object, const Data::SettingsProvider& settings) {
    auto* sw = object->AddComponent<Tovera::UI::QuendaSwitch>();
    sw->SetSettings(&settings);
}

// Example of ui/widgets/ThemedSwitch.h
void ThemedSwitchExample(Engine::GameObject* object) {
    namespace ColorKeys = ColorThemes::ColorKeys;
    object->AddComponent<Tovera::UI::Switch>();
    object->AddComponent<Tovera::UI::ThemedSwitch>(std::string(ColorKeys::SwitchOn), std::string(ColorKeys::SwitchOff));
}

// Example of ui/widgets/ThemedLinearGradient.h
void ThemedLinearGradientExample(Engine::GameObject* object) {
    namespace ColorKeys = ColorThemes::ColorKeys;
    object->AddComponent<Tovera::UI::LinearGradient>();
    object->AddComponent<Tovera::UI::ThemedLinearGradient>(std::string(ColorKeys::GradientEnd),
                                                           std::string(ColorKeys::GradientStart));
}

// Example of themes/ThemedGraphic.h
void ThemedGraphicExample(Engine::GameObject* object) {
    auto* card = object->AddComponent<Engine::UI::Image>();
    object->AddComponent<ColorThemes::ThemedGraphic>(std::string(ColorThemes::ColorKeys::Surface));
    (void)card;
}

// Example of services/analytics/ToveraAnalyticsBase.h
using Tovera::Analytics::Provider::IToveraAnalyticsProvider;
class GameAnalytics : public Tovera::Analytics::ToveraAnalyticsBase {
    std::shared_ptr<IToveraAnalyticsProvider> GetProdProvider() override { return nullptr; }
};

// Example of services/analytics/IQuendaAnalytics.h
void QuendaAnalyticsInterfaceExample(Analytics::IQuendaAnalytics& analytics, const Game::Levels::LevelConfig& config,
                                     const Game::Levels::LevelData& data) {
    analytics.LogGameStart(config.id, config.difficulty, "menu");
    analytics.LogGameCompleted(config, data);
}

// Example of services/analytics/QuendaAnalytics.h
void QuendaAnalyticsExample(const Engine::DataFolder& dataFolder) {
    using Game::Levels::GameDifficulty;
    auto analytics = Analytics::QuendaAnalytics::CreateDesktop(dataFolder.Path());
    analytics->Initialize();
    analytics->LogGameStart(12, GameDifficulty::Easy, "menu");
}

// Example of gameplay/session/GameWindowSettings.h
void GameWindowSettingsExample(Tovera::UI::UiManager& uiManager, std::shared_ptr<const Game::Levels::LevelConfig> config,
                               std::shared_ptr<Game::Levels::LevelData> savedData) {
    using Game::Levels::GameDifficulty;
    uiManager.Open<UI::Windows::GameWindowController>(Game::GameWindowSettings("menu", GameDifficulty::Easy));
    uiManager.Open<UI::Windows::GameWindowController>(Game::GameWindowSettings("menu", config, savedData));
}

// Example of screens/game/GameWindowController.h
void GameWindowControllerExample(Tovera::UI::UiManager& uiManager) {
    using Game::Levels::GameDifficulty;
    uiManager.Open<UI::Windows::GameWindowController>(Game::GameWindowSettings("menu", GameDifficulty::Medium));
}

// Example of screens/game/GameScreenLayout.h
void GameScreenLayoutExample(Engine::GameObject* content, const UI::Windows::GameScreenLayout::Parts& parts) {
    auto* layout = content->AddComponent<UI::Windows::GameScreenLayout>();
    layout->SetParts(parts);
    layout->SetFieldShape(9, 12);
}

// Example of screens/game/PauseCardLayout.h
void PauseCardLayoutExample(Engine::GameObject* card, const UI::Windows::PauseCardLayout::Parts& parts) {
    auto* layout = card->AddComponent<UI::Windows::PauseCardLayout>();
    layout->SetParts(parts);
}

// Example of engine/core/Exceptions.h
void ExceptionsExample(int startFrom) {
    if (startFrom < 0) throw Engine::ArgumentOutOfRangeException("startFrom", "Value can't be lower than 0 (was -1)");
    throw Engine::InvalidOperationException("History is empty");
}

// Example of engine/resources/Resources.h
std::string_view ResourcesExample() {
    std::string_view json = Engine::Resources::LoadText("themes.json");
    return json;
}

// Example of engine/scene/ServiceScope.h
class ThemedExample final : public Engine::Component {
public:
    static void Provide(Engine::GameObject* root, ColorThemes::QuendaThemesManager& themes) {
        root->AddComponent<Engine::ServiceScope>()->Provide(&themes);
    }
    void Awake() override {
        using ColorThemes::QuendaThemesManager;
        auto* themes = Engine::ServiceScope::Find<QuendaThemesManager>(GetGameObject());
        (void)themes;
    }
};

// Example of engine/storage/CappedFile.h
std::string CappedFileExample(const std::filesystem::path& path) {
    std::string text = Engine::CappedFile::Read(path, 1024 * 1024);
    return text;
}

// Example of engine/system/Random.h
int RandomExample(int count) {
    Engine::Random random(42);
    int index = random.Range(0, count);
    return index;
}

// Example of engine/ui/Image.h
void ImageExample(Engine::GameObject* object, const Engine::Color& surface) {
    auto* card = object->AddComponent<Engine::UI::Image>();
    card->SetColor(surface);
    card->SetRadius(16);
}

// Example of engine/ui/MaxWidthFitter.h
void MaxWidthFitterExample(Engine::GameObject* column) {
    using Engine::UI::AnchorPreset;
    using Engine::UI::RectTransform;
    RectTransform::Of(*column).Set(AnchorPreset::StretchAll);
    column->AddComponent<Engine::UI::MaxWidthFitter>()->Set(480, 0);
}

// Example of engine/ui/RichTextParser.h
std::size_t RichTextParserExample() {
    auto runs = Engine::UI::RichTextParser::Parse("Tap <color=#E5484DFF>here</color>", 17);
    return runs.size();
}

// Example of game/field/CellsNumberUtil.h
void CellsNumberUtilExample(Engine::UI::Label& label, int number) {
    label.SetText(Game::Field::CellsNumberUtil::StrForInt(number));
}

// Example of gameplay/trends/TrendsManager.h
std::optional<std::string> TrendsManagerExample(const Localization::LocalizationManager& localization,
                                                const Game::Trends::TrendRequestData& data) {
    Game::Trends::QuendaTrendsManager trends(localization);
    std::optional<std::string> text = trends.GetTrend(data);
    return text;
}

// Example of levels/db/Gzip.h
std::vector<std::uint8_t> GzipExample(std::span<const std::uint8_t> resourceBytes) {
    std::vector<std::uint8_t> file = Data::DbProviders::Gzip::Decompress(resourceBytes);
    return file;
}

// Example of localization/Culture.h
std::string CultureExample() {
    auto culture = Localization::Culture::TryParse("pt_br");
    return culture->TwoLetterIsoLanguageName();
}

// Example of localization/LocalizationProvider.h
class TitledView final : public Engine::Component {
public:
    void Awake() override {
        auto& localization = Localization::LocalizationProvider::Required(GetGameObject());
        localization.BindText(m_title, "menu.title");
    }
    Engine::UI::Label* m_title = nullptr;
};

// Example of screens/menu/MenuWindowController.h
void MenuWindowControllerExample(Tovera::UI::UiManager& uiManager) {
    using Tovera::UI::Interfaces::WindowTransition;
    uiManager.Open<UI::Windows::MenuWindowController>(false, WindowTransition::AnimateOpening);
}

// Example of screens/options/OptionsWindowController.h
void OptionsWindowControllerExample(Tovera::UI::UiManager& uiManager) {
    using Tovera::UI::Interfaces::WindowTransition;
    uiManager.Open<UI::Windows::OptionsWindowController>(false, WindowTransition::AnimateOpening);
}

// Example of screens/statistics/StatisticsWindowController.h
void StatisticsWindowControllerExample(Tovera::UI::UiManager& uiManager) {
    using Tovera::UI::Interfaces::WindowTransition;
    uiManager.Open<UI::Windows::StatisticsWindowController>(false, WindowTransition::AnimateOpening);
}

// Example of screens/statistics/StatisticsWindowPageView.h
void StatisticsWindowPageViewExample(UI::Windows::StatisticsWindowPageView* page, Statistics::IStatisticsManager& statistics) {
    using Game::Levels::GameDifficulty;
    page->SetData(statistics.GetStatistics(GameDifficulty::Easy));
}

// Example of screens/win/WinScreenController.h
void WinScreenControllerExample(Tovera::UI::UiManager& uiManager, Game::Levels::GameDifficulty difficulty, int clicks,
                                float seconds, std::function<void()> onBack,
                                std::function<void(bool, Game::Levels::GameDifficulty)> onNewGame) {
    UI::Windows::WinScreenSettings settings{difficulty, clicks, seconds, onBack, onNewGame};
    uiManager.Open<UI::Windows::WinScreenController>(settings);
}

// Example of services/ads/AdsConfig.h
void AdsConfigExample() {
    auto config = Ads::AdsConfig::FromResource();
    auto custom = Ads::AdsConfig::Parse(R"({"fillRate": 0.5})");
}

// Example of services/analytics/AnalyticsData.h
Tovera::Analytics::AnalyticsData AnalyticsDataExample() {
    Tovera::Analytics::AnalyticsData data;
    data.Add("level_id", 12).Add("difficulty", std::string("easy")).Add("restarted", false);
    return data;
}

// Example of engine/storage/DataFolder.h
void DataFolderExample(const std::optional<std::filesystem::path>& dataDir) {
    struct {
        std::optional<std::filesystem::path> dataDir;
    } options{dataDir};
    Engine::DataFolder data(Engine::DataFolder::Resolve(options.dataDir));
    Engine::PreferenceStore prefs(data.File("prefs.json"));
}

// Example of engine/storage/LogFile.h
void LogFileExample(const Engine::DataFolder& dataFolder) {
    Engine::LogFile logFile(dataFolder.File(Engine::LogFile::DefaultFileName));
}

// Example of engine/tween/Tweener.h
void TweenerExample(Engine::TweenManager& tweens) {
    struct {
        float alpha = 1.0f;
    } group;
    auto fade = tweens.To<float>([&] { return group.alpha; }, [&](float a) { group.alpha = a; }, 0.0f, 0.4f);
}

// Example of localization/LocalizationData.h
std::string LocalizationDataExample(std::string_view json) {
    auto table = Localization::LocalizationData::Parse(json, "lang/de.json");
    return table.m_data.at("difficulty.easy");
}

// Example of puzzle/solution/FloodFillChecker.h
bool FloodFillCheckerExample(std::span<const Game::CellState> colors, int width, int height, int cell) {
    using Game::SolutionChecker::FloodFillChecker;
    Game::CellIndexSet mistakes;
    bool connected = FloodFillChecker::Check(colors, width, height, &mistakes);
    bool wouldSplit = FloodFillChecker::CheckChainIsolationIfWillMarked(colors, width, height, cell);
    return connected && !wouldSplit;
}

// Example of puzzle/solution/IQuendaSolutionChecker.h
bool SolutionCheckerExample(std::span<const Game::CellState> colors, std::span<const int> numbers, int width, int height) {
    Game::CellIndexSet mistakes;
    Game::SolutionChecker::QuendaSolutionChecker checker;
    bool solved = checker.Check({colors, numbers, width, height}, &mistakes);
    return solved;
}

// Example of services/ads/AdsEventLog_Desktop.h
void AdsEventLogExample(const std::filesystem::path& dataFolder) {
    auto log = std::make_shared<Ads::AdsEventLog_Desktop>(dataFolder);
    auto analytics = Analytics::QuendaAnalytics::CreateDesktop(dataFolder, log);
}

// Example of services/ads/IAdsController.h
class AdvertsExample {
public:
    void Run(Ads::IAdsController& ads) {
        ads.ShowInterstitial(false, "game_win", [this] { OpenWinScreen(); });
        ads.ShowRewarded(
            true, "get_hint", [this](bool watched) { Show(watched); }, [this] { OpenAdErrorPopup(); });
    }

private:
    void OpenWinScreen() {}
    void OpenAdErrorPopup() {}
};

// Example of screens/game/StatusBarView.h
void StatusBarViewExample(UI::Windows::StatusBarView* view) {
    view->SetTimePlayed(3725.0f);
    view->ShowHintCost(20.0f, 2);
}

// Example of data/migration/UserDataVersionTable.h
std::optional<std::uint64_t> UserDataVersionTableExample(Data::Sqlite::SqliteCommand& command,
                                                         Data::DbProviders::DbProviderBase& userDb) {
    using Data::User::Migration::UserDataVersionTable;
    UserDataVersionTable::Write(command, 3);
    std::optional<std::uint64_t> v = UserDataVersionTable::Read(userDb);
    return v;
}

// Example of engine/platform/desktop/ChildProcess.h
void ChildProcessExample() {
    int status = Engine::ChildProcess::Run({"systemctl", "--user", "stop", "x.timer"});
    if (status != 0) Show(status);
}

// Example of engine/platform/desktop/NetworkConnectivity.h
void NetworkConnectivityExample() {
    Engine::NetworkConnectivityWatch watch(Engine::NetworkConnectivity::SystemBusAddress());
    Show(Engine::AppInfo::IsInternetReachable());
}

// Example of engine/platform/desktop/NetworkConnectivityWatch.h
void NetworkConnectivityWatchExample() {
    Engine::NetworkConnectivityWatch network(Engine::NetworkConnectivity::SystemBusAddress());
    if (!Engine::AppInfo::IsInternetReachable()) Show(0);
}

// Example of services/notifications/NotificationsProviderFactory.h
void NotificationsProviderFactoryExample(const Engine::DataFolder& dataFolder,
                                         const Tovera::Notifications::SystemdUserTimer::Runner& runner) {
    using Tovera::Notifications::NotificationsProviderFactory;
    auto provider = NotificationsProviderFactory::Create(dataFolder.Path(), "large", "small");
    auto shown = NotificationsProviderFactory::Create(dataFolder.Path(), "large", "small", runner);
}

// Example of services/notifications/SystemdUserTimer.h
void SystemdUserTimerExample(const Tovera::Notifications::SystemdUserTimer::Runner& runner,
                             const std::filesystem::path& dataFolder, const std::string& title, const std::string& text,
                             std::chrono::local_seconds fireTime) {
    using Tovera::Notifications::SystemdUserTimer;
    SystemdUserTimer timer(runner, SystemdUserTimer::UnitPrefixFor(dataFolder), "/usr/bin/notify-send");
    timer.Schedule(1, title, text, fireTime, std::chrono::days(7));
    timer.CancelAll();
}

// Example of services/native/LegalDocuments.h
void LegalDocumentsExample(const std::filesystem::path& dataFolder, const Tovera::NativeUtils::LegalDocuments::TextSource& texts,
                           const Tovera::NativeUtils::LegalDocuments::LanguageSource& language,
                           const Tovera::NativeUtils::LegalDocuments::Opener& opener) {
    Tovera::NativeUtils::LegalDocuments documents(dataFolder, texts, language, opener);
    documents.Open(Tovera::NativeUtils::LegalDocuments::PrivacyLinkId);
}

// Example of localization/FmtParam.h
std::vector<Localization::FmtParam> FmtParamExample() {
    return {Localization::FmtParam("difficulty.hard", true), Localization::FmtParam(5)};
}

// Example of engine/storage/SafeFile.h
int SafeFileExample(const std::filesystem::path& temp) {
    const int fd = Engine::SafeFile::CreateFresh(temp, 0644);
    return fd;
}

// Example of engine/storage/StorageException.h
void StorageExceptionExample(const std::filesystem::path& folder) {
    throw Engine::StorageException("Cannot create the data folder", folder, "Permission denied");
}

// Example of levels/db/SqliteDataReader.h
std::vector<int> SqliteDataReaderExample(Data::Sqlite::SqliteCommand& command) {
    std::vector<int> ids;
    auto reader = command.ExecuteReader();
    while (reader.Read()) ids.push_back(reader.GetInt32(0));
    return ids;
}

// Example of screens/tips/TutorialTipWindowController.h
void TutorialTipWindowControllerExample(Tovera::UI::UiManager& uiManager,
                                        const UI::Windows::TutorialTipWindowSettings& settings) {
    using Tovera::UI::Interfaces::WindowTransition;
    using UI::Windows::TutorialTipWindowController;
    using UI::Windows::TutorialTipWindowSettings;
    uiManager.Open<TutorialTipWindowController, TutorialTipWindowSettings>(settings, true, WindowTransition::None);
}

// Example of screens/difficulty/DifficultySelectorWindowController.h
void DifficultySelectorWindowControllerExample(Tovera::UI::UiManager& uiManager) {
    using Game::Levels::GameDifficulty;
    using UI::Windows::DifficultySelectorWindowController;
    using UI::Windows::DifficultySelectorWindowSettings;
    DifficultySelectorWindowSettings settings{true, [](bool restart, GameDifficulty d) { Show(restart ? int(d) : 0); }};
    uiManager.Open<DifficultySelectorWindowController>(settings, true);
}

}  // namespace Examples
