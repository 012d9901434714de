// The game screen under the game's scaling rule at the window shapes players use: every
// control inside the window, nothing over the field or over another control, cells of
// a useful size, and the field as large as its area allows. A resize while playing lays
// the screen out again at once and keeps the game as it was; the difficulty sheet and a
// popup over the game follow the window too.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/game/GameScreenLayout.h"
#include "screens/game/GameTestScene.h"
#include "screens/game/StatusBarView.h"
#include "ui/framework/popups/ExitPopupWindowView.h"
#include "ui/framework/views/ScreenScaling.h"

namespace {

using Arrangement = UI::Windows::GameScreenLayout::Arrangement;

// 15 x 15 cells; the numbers do not matter for the layout.
std::string FifteenByFifteen() {
    std::string data;
    for (int i = 0; i < 225; ++i) data += (i ? "," : "") + std::to_string(i % 15 + 1);
    return "(31, 15, 15, '" + data + "')";
}

// On-screen rectangle in pixels, y down.
Engine::Rect Pixels(Engine::GameObject& object) {
    const auto corners = Engine::UI::RectTransform::Of(object).GetWorldCorners();
    const float height = static_cast<float>(Engine::Screen::Height());
    return Engine::Rect::FromMinMax({corners[0].x, height - corners[2].y}, {corners[2].x, height - corners[0].y});
}

bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    const float tolerance = 0.5f;
    return a.x + tolerance < b.XMax() && b.x + tolerance < a.XMax() && a.y + tolerance < b.YMax() && b.y + tolerance < a.YMax();
}

void ExpectInsideScreen(Engine::GameObject& object, const std::string& what) {
    const Engine::Rect r = Pixels(object);
    EXPECT_GE(r.x, -0.5f) << what;
    EXPECT_GE(r.y, -0.5f) << what;
    EXPECT_LE(r.XMax(), Engine::Screen::Width() + 0.5f) << what;
    EXPECT_LE(r.YMax(), Engine::Screen::Height() + 0.5f) << what;
}

class GameScreenLayoutTest : public ::testing::Test, public GameScreenTest::Scene {
protected:
    GameScreenLayoutTest() : Scene(FifteenByFifteen()) {
        Tovera::UI::Views::ScreenScaling::Apply(*scene.canvasObject->AddComponent<Engine::UI::CanvasScaler>());
    }

    void Resize(int width, int height, float density) {
        Engine::Screen::Set(width, height, density);
        scene.Frame();
    }

    // The controls of the screen and the field, each inside the window, none over another.
    void ExpectLaidOut(const std::string& where) {
        SCOPED_TRACE(where);
        auto* status = view->statusBarView();
        std::vector<std::pair<std::string, Engine::GameObject*>> parts = {
            {"back", &view->m_backButton->GetGameObject()},
            {"pause", &view->m_pauseButton->GetGameObject()},
            {"difficulty", &status->m_difficultyText->GetGameObject()},
            {"time", &status->m_timePlayedText->GetGameObject()},
            {"clicks", &status->m_clicksText->GetGameObject()},
            {"field", &view->fieldView()->GetGameObject()},
            {"undo", &view->m_undoButton->GetGameObject()},
            {"hint", &view->m_hintButton->GetGameObject()},
            {"banner", view->GetGameObject().Find("Frame/SafeArea/Banner")}};
        for (const auto& [name, object] : parts) ExpectInsideScreen(*object, name);
        for (std::size_t i = 0; i < parts.size(); ++i)
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(Overlap(Pixels(*parts[i].second), Pixels(*parts[j].second)))
                    << parts[i].first << " and " << parts[j].first;
        // Whole cells inside the field.
        const Engine::Rect field = Pixels(view->fieldView()->GetGameObject());
        for (int index : {0, 14, 210, 224}) {
            const Engine::Rect cell = Pixels(view->fieldView()->Cell(index)->GetGameObject());
            EXPECT_GE(cell.x, field.x - 0.5f) << index;
            EXPECT_LE(cell.XMax(), field.XMax() + 0.5f) << index;
            EXPECT_LE(cell.YMax(), field.YMax() + 0.5f) << index;
        }
    }

    float CellPixels() const { return Pixels(view->fieldView()->Cell(0)->GetGameObject()).width; }
};

struct WindowCase {
    const char* name;
    int width, height;
    float density;
    Arrangement arrangement;
    float minimumCell;  // pixels; on a phone the width allows no more
};

class GameScreenAtWindowSize : public GameScreenLayoutTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(GameScreenAtWindowSize, EverythingFitsAndTheFieldTakesTheRoomLeft) {
    const WindowCase& c = GetParam();
    Resize(c.width, c.height, c.density);
    OpenNew();
    EXPECT_EQ(view->ScreenLayout()->Current(), c.arrangement);
    ExpectLaidOut(c.name);
    EXPECT_GE(CellPixels(), c.minimumCell);
    // The field fills its area along one axis (less the cells' whole-unit rounding).
    const Engine::Rect area = Pixels(view->m_fieldLayout->Owner());
    const Engine::Rect field = Pixels(view->fieldView()->GetGameObject());
    const float slack = 15 * Engine::Screen::Density() * 1.5f + 1;
    EXPECT_TRUE(area.width - field.width <= slack || area.height - field.height <= slack)
        << "area " << area.width << "x" << area.height << ", field " << field.width << "x" << field.height;
}

INSTANTIATE_TEST_SUITE_P(Windows, GameScreenAtWindowSize,
                         ::testing::Values(WindowCase{"portrait_phone", 412, 860, 1, Arrangement::Stacked, 23},
                                           WindowCase{"phone_density_3", 1080, 2340, 2.625f, Arrangement::Stacked, 60},
                                           WindowCase{"tall", 500, 1400, 1, Arrangement::Stacked, 28},
                                           WindowCase{"square", 900, 900, 1, Arrangement::Stacked, 36},
                                           WindowCase{"landscape_1280x800", 1280, 800, 1, Arrangement::Sides, 40},
                                           WindowCase{"landscape_1920x1080", 1920, 1080, 1, Arrangement::Sides, 54},
                                           WindowCase{"landscape_2560x1440_density_2", 2560, 1440, 2, Arrangement::Sides, 72},
                                           WindowCase{"small_320x568", 320, 568, 1, Arrangement::Stacked, 18}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameScreenLayoutTest, AResizeWhilePlayingLaysTheScreenOutAgainAndKeepsTheGame) {
    Resize(412, 860, 1);
    OpenNew();
    TapCell(4);
    Advance(1.0f);
    const float portraitCell = CellPixels();
    const auto clicks = Model().levelData.clickCount;

    Resize(1280, 800, 1);
    EXPECT_EQ(view->ScreenLayout()->Current(), Arrangement::Sides);
    ExpectLaidOut("after the resize to landscape");
    EXPECT_GT(CellPixels(), portraitCell * 1.5f);
    EXPECT_GE(view->fieldView()->Cell(0)->Number()->FontSize(), portraitCell * 0.55f) << "the numbers grew with the cells";
    EXPECT_EQ(TopId(), "game");
    EXPECT_EQ(Model().GetCell(4), Game::CellState::Black);
    EXPECT_EQ(Model().levelData.clickCount, clicks);
    TapCell(5);
    EXPECT_EQ(Model().GetCell(5), Game::CellState::Black) << "taps land on the cells where they now are";

    Resize(412, 860, 1);
    EXPECT_EQ(view->ScreenLayout()->Current(), Arrangement::Stacked);
    ExpectLaidOut("back in portrait");
    EXPECT_NEAR(CellPixels(), portraitCell, 0.5f);
}

TEST_F(GameScreenLayoutTest, TheSheetAndAPopupOverTheGameFollowTheWindow) {
    Resize(412, 860, 1);
    OpenNew();
    Tap(view->m_backButton);
    Advance(0.5f);
    ASSERT_EQ(TopId(), "game_exit_popup");
    auto* exit = ui->CurrentWindow()->ViewTransform()->GetComponent<Tovera::UI::ExitPopupWindowView>();
    auto& card = exit->m_okButton->GetGameObject();
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{320, 568}}) {
        Resize(w, h, 1);
        ExpectInsideScreen(card, "the popup's button at " + std::to_string(w));
        const Engine::Rect ok = Pixels(card);
        EXPECT_NEAR(ok.x + ok.width / 2 > w / 2 ? 1 : 0, 1, 0) << "Ok stays on the right half";
    }
    Tap(exit->m_okButton);
    Advance(1.0f);
    EXPECT_EQ(TopId(), "window_1") << "the popup still answers after the resizes";
}

}  // namespace

namespace {

// The pause card's key list: a table of keys beside what they do where a landscape card
// has the room (one row per entry, both columns of the same height), a paragraph on a
// phone's card, and nothing in the smallest window rather than text over the code.
TEST_F(GameScreenLayoutTest, ThePauseCardsKeyListIsATableWhereItFitsAndGivesWayLast) {
    struct Case {
        int width, height;
        bool table, paragraph;
    };
    localization.SetCurrentLanguage("de");
    Resize(1280, 800, 1);
    OpenNew();
    Tap(view->m_pauseButton);
    ASSERT_TRUE(view->PausedScreenActive());
    auto* card = view->GetGameObject().Find("Frame/SafeArea/FieldLayout/PauseScreen");
    ASSERT_NE(card, nullptr);
    for (const Case& c : {Case{1280, 800, true, false}, Case{412, 860, false, true}, Case{320, 480, false, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Resize(c.width, c.height, 1);
        Advance(0.1f);
        auto* table = card->Find("KeyTable");
        EXPECT_EQ(table->ActiveSelf(), c.table);
        EXPECT_EQ(card->Find("Keys")->ActiveSelf(), c.paragraph);
        if (!c.table) continue;
        auto* names = table->Find("Keys")->GetComponent<Engine::UI::Label>();
        auto* actions = table->Find("Actions")->GetComponent<Engine::UI::Label>();
        // One entry for each " · " of the list.
        const std::string list = localization.GetText("game.pause.keys");
        int entries = 1;
        for (auto at = list.find("\u00B7"); at != std::string::npos; at = list.find("\u00B7", at + 1)) ++entries;
        EXPECT_EQ(names->Layout().LineCount(), entries);
        EXPECT_EQ(actions->Layout().LineCount(), entries) << "one line per entry, so the rows stay side by side";
        EXPECT_FALSE(Overlap(Pixels(names->GetGameObject()), Pixels(actions->GetGameObject())));
    }
}

}  // namespace
