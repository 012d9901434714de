#include "screens/difficulty/DifficultySelectorWindowController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "levels/provider/ILevelProvider.h"
#include "screens/difficulty/DifficultySelectorWindowAnimation.h"
#include "screens/difficulty/DifficultySelectorWindowView.h"
#include "ui/framework/support/FrameworkTestScene.h"
#include "ui/framework/support/PopupServices.h"

namespace {

using Game::Levels::GameDifficulty;
using Tovera::UI::Interfaces::WindowTransition;
using UI::Windows::DifficultySelectorWindowController;
using UI::Windows::DifficultySelectorWindowSettings;
using UI::Windows::DifficultySelectorWindowView;

using Choice = std::pair<bool, GameDifficulty>;

// The menu's place: a plain full-screen window with the selector opened over it as a
// popup, the way the menu and the win screen open it.
class DifficultySelector : public ::testing::Test,
                           protected FrameworkTest::PopupServices,
                           public FrameworkTest::FrameworkTestScene {
protected:
    DifficultySelector() {
        ServeTree(*scene.canvasObject);
        ui.reset();
        settings.Add<DifficultySelectorWindowView>("DifficultySelector");
        ui = std::make_unique<Tovera::UI::UiManager>(*root, settings);
        ui->Open<FrameworkTest::TestWindow<1>>(WindowTransition::None);
    }

    std::shared_ptr<DifficultySelectorWindowController> OpenSelector(bool canRestart) {
        DifficultySelectorWindowSettings data;
        data.CanRestart = canRestart;
        data.OnClose = [this](bool restart, GameDifficulty difficulty) {
            choices.emplace_back(restart, difficulty);
            windowsWhenReported = ui->WindowsCount();
        };
        auto selector = ui->Open<DifficultySelectorWindowController>(data, true);
        view =
            static_cast<DifficultySelectorWindowView*>(selector->ViewTransform()->GetComponent<DifficultySelectorWindowView>());
        Advance(0.4f);
        return selector;
    }

    float PanelHeight() {
        scene.ui.UpdateLayout();
        return view->m_panel->Size().y;
    }

    std::vector<Choice> choices;
    int windowsWhenReported = -1;
    DifficultySelectorWindowView* view = nullptr;
};

TEST_F(DifficultySelector, EachWayOutReportsItsChoiceOnlyAfterTheSheetHasClosed) {
    struct Case {
        std::string name;
        std::function<Engine::GameObject&(DifficultySelectorWindowView&)> target;  // null: the back key
        Choice expected;
    };
    const auto tab = [](GameDifficulty d) {
        return [d](DifficultySelectorWindowView& v) -> Engine::GameObject& { return v.m_tabs.at(d)->GetGameObject(); };
    };
    const std::vector<Case> cases = {
        {"easy", tab(GameDifficulty::Easy), {false, GameDifficulty::Easy}},
        {"medium", tab(GameDifficulty::Medium), {false, GameDifficulty::Medium}},
        {"hard", tab(GameDifficulty::Hard), {false, GameDifficulty::Hard}},
        {"expert", tab(GameDifficulty::Expert), {false, GameDifficulty::Expert}},
        {"restart",
         [](DifficultySelectorWindowView& v) -> Engine::GameObject& { return v.m_restartButton->GetGameObject(); },
         {true, GameDifficulty::None}},
        {"close button",
         [](DifficultySelectorWindowView& v) -> Engine::GameObject& { return v.m_closeButtons.at(1)->GetGameObject(); },
         {false, GameDifficulty::None}},
        {"backdrop",
         [](DifficultySelectorWindowView& v) -> Engine::GameObject& { return v.m_closeButtons.at(0)->GetGameObject(); },
         {false, GameDifficulty::None}},
        {"back key", nullptr, {false, GameDifficulty::None}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        choices.clear();
        OpenSelector(true);
        if (c.target) {
            // The backdrop is hit away from the sheet, near the top of the screen.
            if (c.name == "backdrop") {
                scene.events.BeginFrame();
                scene.Tap({200, 20});
                scene.runtime.Tick(1.0f / 60);
            } else {
                TapOn(c.target(*view));
            }
        } else {
            PressBack();
        }
        EXPECT_TRUE(choices.empty()) << "reported before the close animation ended";
        EXPECT_EQ(ui->WindowsCount(), 1) << "popped at once";
        Advance(0.4f);
        ASSERT_EQ(choices.size(), 1u);
        EXPECT_EQ(choices[0], c.expected);
        EXPECT_EQ(windowsWhenReported, 1);
        EXPECT_FALSE(view->GetCanvas()->Enabled()) << "the sheet is hidden once closed";
    }
}

TEST_F(DifficultySelector, SecondPressWhileClosingChangesNothing) {
    OpenSelector(true);
    TapOn(view->m_tabs.at(GameDifficulty::Hard)->GetGameObject());
    scene.Frame(0.1f);
    TapOn(view->m_restartButton->GetGameObject());
    TapOn(view->m_tabs.at(GameDifficulty::Easy)->GetGameObject());
    Advance(0.5f);
    EXPECT_EQ(choices, (std::vector<Choice>{{false, GameDifficulty::Hard}}));
    EXPECT_EQ(ui->WindowsCount(), 1) << "the window below was not popped by the later presses";
}

TEST_F(DifficultySelector, RestartButtonOnlyWhenAllowedAndTheSheetFitsWithoutIt) {
    OpenSelector(true);
    const float withRestart = PanelHeight();
    EXPECT_TRUE(view->m_restartButton->GetGameObject().ActiveInHierarchy());
    PressBack();
    Advance(0.5f);

    OpenSelector(false);
    EXPECT_FALSE(view->m_restartButton->GetGameObject().ActiveInHierarchy());
    // One button and one gap of the column fewer.
    EXPECT_NEAR(withRestart - PanelHeight(), DifficultySelectorWindowView::ButtonHeight + 12.0f, 0.5f);
    // Every difficulty button still sits inside the sheet.
    const auto panel = view->m_panel->GetWorldCorners();
    for (const auto& [difficulty, button] : view->m_tabs) {
        const auto corners = Engine::UI::RectTransform::Of(button->GetGameObject()).GetWorldCorners();
        EXPECT_GE(corners[0].y, panel[0].y - 0.5f) << Game::Levels::ToString(difficulty);
        EXPECT_LE(corners[2].y, panel[2].y + 0.5f) << Game::Levels::ToString(difficulty);
    }
}

TEST_F(DifficultySelector, SheetGrowsByTheBottomInsetAndFollowsItsChanges) {
    OpenSelector(false);
    const float plain = PanelHeight();
    EXPECT_NEAR(plain, view->PanelDeltaSizeOrigin().y, 0.5f);

    Engine::Screen::SetInsets({0, 0, 0, 34});
    scene.Frame();
    EXPECT_NEAR(PanelHeight(), plain + 34, 0.5f);

    // A rotation or another inset while the sheet is open.
    Engine::Screen::SetInsets({0, 0, 0, 20});
    scene.Frame();
    EXPECT_NEAR(PanelHeight(), plain + 20, 0.5f);

    PressBack();
    Advance(0.5f);
    Engine::Screen::SetInsets({0, 0, 0, 50});
    OpenSelector(true);
    EXPECT_NEAR(PanelHeight(), view->PanelDeltaSizeOrigin().y + 50, 0.5f) << "applied at once when opened";
}

TEST_F(DifficultySelector, SheetSlidesUpFromBelowTheEdgeOverADarkeningBackdrop) {
    DifficultySelectorWindowSettings data;
    auto selector = ui->Open<DifficultySelectorWindowController>(data, true);
    view = selector->ViewTransform()->GetComponent<DifficultySelectorWindowView>();
    auto* backdrop = static_cast<Engine::UI::Graphic*>(view->m_animation->m_backingBackground);
    const float height = PanelHeight();
    scene.Frame(0.0f);
    EXPECT_NEAR(view->m_panel->AnchoredPosition().y, -height, 0.5f) << "starts just below the bottom edge";
    EXPECT_NEAR(backdrop->GetColor().a, 0.0f, 1e-3f);
    scene.Frame(0.15f);
    EXPECT_LT(view->m_panel->AnchoredPosition().y, -1.0f);
    EXPECT_GT(view->m_panel->AnchoredPosition().y, -height * 0.5f) << "OutCubic covers most of the way in half the time";
    Advance(0.3f);
    EXPECT_FLOAT_EQ(view->m_panel->AnchoredPosition().y, 0.0f);
    EXPECT_NEAR(backdrop->GetColor().a, 0.4f, 1e-3f);
    EXPECT_TRUE(view->GetCanvas()->Enabled());

    PressBack();
    scene.Frame(0.15f);
    EXPECT_LT(view->m_panel->AnchoredPosition().y, -height * 0.5f);
    EXPECT_TRUE(view->GetCanvas()->Enabled()) << "still visible while sliding out";
    Advance(0.3f);
    EXPECT_NEAR(view->m_panel->AnchoredPosition().y, -height, 0.5f);
    EXPECT_NEAR(backdrop->GetColor().a, 0.0f, 1e-3f);
    EXPECT_FALSE(view->GetCanvas()->Enabled());
}

TEST_F(DifficultySelector, WithoutOnCloseClosingReportsNothingAndDoesNotFail) {
    DifficultySelectorWindowSettings data;
    data.CanRestart = true;
    ui->Open<DifficultySelectorWindowController>(data, true);
    Advance(0.4f);
    PressBack();
    EXPECT_NO_THROW(Advance(0.5f));
    EXPECT_EQ(ui->WindowsCount(), 1);
}

TEST_F(DifficultySelector, LabelsFollowTheLanguage) {
    OpenSelector(true);
    EXPECT_EQ(view->m_easyModeButtonText->Text(), "Easy");
    EXPECT_EQ(view->m_expertModeButtonText->Text(), "Expert");
    EXPECT_EQ(view->m_restartButtonText->Text(), localization.GetText("difficulty_popup.button_restart"));
    localization.SetCurrentLanguage("de");
    EXPECT_EQ(view->m_easyModeButtonText->Text(), "Leicht");
    EXPECT_EQ(view->m_mediumModeButtonText->Text(), "Mittel");
    EXPECT_EQ(view->m_hardModeButtonText->Text(), "Schwer");
    EXPECT_EQ(view->m_titleText->Text(), localization.GetText("difficulty_popup.title"));
}

}  // namespace

namespace {

// Sides as a level collection would report them: one size, a range, and none at all.
class SizedLevels final : public Game::Levels::ILevelProvider {
public:
    bool TryGet(int, GameDifficulty, Game::Levels::LevelConfig&) override { return false; }
    bool TryGetExcludedOrAny(GameDifficulty, std::span<const int>, bool&, Game::Levels::LevelConfig&) override { return false; }
    std::optional<std::pair<int, int>> SideRange(GameDifficulty d) override {
        if (d == GameDifficulty::Easy) return std::pair{5, 6};
        if (d == GameDifficulty::Medium) return std::pair{8, 8};
        return std::nullopt;
    }
};

TEST_F(DifficultySelector, EachDifficultyNamesTheSizesOfItsGrids) {
    SizedLevels levels;
    Tovera::UI::WindowServices handed;
    handed.levels = &levels;
    handed.localization = &localization;
    ui->SetServices(handed);
    OpenSelector(false);
    auto sizes = [&](GameDifficulty d) -> std::string {
        auto* object = view->m_tabs.at(d)->GetGameObject().Find("Sizes/Text");
        if (!object || !object->ActiveInHierarchy()) return "none";
        return object->GetComponent<Engine::UI::Label>()->Text();
    };
    EXPECT_EQ(sizes(GameDifficulty::Easy), "5x5-6x6");
    EXPECT_EQ(sizes(GameDifficulty::Medium), "8x8");
    EXPECT_EQ(sizes(GameDifficulty::Hard), "none") << "a collection that cannot tell shows nothing";
}

// Tab walks the sheet's own buttons: its close button and the difficulties, never the
// backdrop or the panel that only take stray taps (a ring around them would be off the
// screen or around the whole sheet, and Enter on the backdrop would close it).
TEST_F(DifficultySelector, TabStopsAtTheSheetsButtonsOnly) {
    OpenSelector(false);
    std::vector<Engine::GameObject*> stops{&view->m_closeButtons.back()->GetGameObject()};
    for (const auto& [difficulty, tab] : view->m_tabs) stops.push_back(&tab->GetGameObject());
    std::vector<Engine::GameObject*> seen;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        scene.events.BeginFrame();
        scene.events.KeyDown(Engine::Key::Tab);
        seen.push_back(scene.events.CurrentSelected());
    }
    EXPECT_EQ(seen.front(), stops.front()) << "the first Tab lands on the close button";
    std::sort(stops.begin(), stops.end());
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, stops) << "one Tab per button, each once";
}

}  // namespace
