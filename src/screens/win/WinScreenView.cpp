#include "screens/win/WinScreenView.h"

#include <cmath>
#include <string>

#include "engine/core/Format.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "localization/LocalizationKeys.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationProvider.h"
#include "themes/ColorKeys.h"
#include "themes/ThemedGraphic.h"
#include "ui/framework/safearea/SafeArea.h"
#include "ui/framework/views/TextSizeFitter.h"
#include "ui/framework/views/ViewBuilder.h"
#include "ui/framework/views/ViewNames.h"

namespace UI::Windows {

namespace {

using namespace ::Tovera::UI::Views::Names;

// The backdrop lets the solved field show through a little.
constexpr float BackgroundAlpha = 0.96f;
constexpr float ColumnWidth = 340.0f;
constexpr float OutlineWidth = 2.0f;

// Painted with the key's colour but keeping its own alpha, which the animations drive.
void Theme(GameObject& object, std::string_view key) { object.AddComponent<ColorThemes::ThemedGraphic>(std::string(key), true); }

// A row of the column; one that holds text grows with the player's text size.
GameObject* AddRow(GameObject& parent, const char* name, float height, bool holdsText = false) {
    auto* object = GameObject::Create(name, &parent);
    RectTransform::Of(*object);
    auto* element = object->AddComponent<Engine::UI::LayoutElement>();
    element->SetPreferredHeight(height);
    element->SetHeightFollowsTextScale(holdsText);
    return object;
}

// A score of the card: its caption over its value.
void AddScore(GameObject& row, const char* name, Engine::UI::Label*& caption, Engine::UI::Label*& value) {
    auto* cell = GameObject::Create(name, &row);
    RectTransform::Of(*cell);
    caption =
        Views::AddThemedLabel(*cell, "Caption", {.size = 14, .bold = false, .colorKey = Keys::TextSecondary, .keepAlpha = true});
    RectTransform::Of(caption->GetGameObject()).SetAnchors({0, 0.55f}, {1, 1});
    value = Views::AddThemedLabel(*cell, "Value", {.size = 20, .bold = true, .colorKey = Keys::TextPrimary, .keepAlpha = true});
    RectTransform::Of(value->GetGameObject()).SetAnchors({0, 0}, {1, 0.55f});
    // A long difficulty name ("Especialista") shrinks to stay whole in its third of the card.
    value->SetWrap(true);
    value->GetGameObject().AddComponent<Tovera::UI::TextSizeFitter>()->Set(20, 12);
}

RectTransform& RectOf(Engine::Component& component) { return RectTransform::Of(component.GetGameObject()); }

}  // namespace

void WinScreenView::Awake() {
    Build();
    auto& localization = Localization::LocalizationProvider::Required(GetGameObject());
    localization.BindText(m_titleText, "win_screen.title");
    localization.BindText(m_difficultyCaption, "win_screen.difficulty");
    localization.BindText(m_timeCaption, "win_screen.time");
    localization.BindText(m_clicksCaption, "win_screen.clicks");
    localization.BindText(m_newGameButtonText, "win_screen.button_new_game");
    localization.BindText(m_backToMenuButtonText, "win_screen.button_back_to_menu");

    _initial.background = m_background->GetColor().a;
    _initial.winText = m_winText->GetColor().a;
    _initial.newGameImage = m_newGameButtonImage->GetColor().a;
    _initial.newGameText = m_newGameButtonText->GetColor().a;
    _initial.backImage = m_backToMenuButtonImage->GetColor().a;
    _initial.backText = m_backToMenuButtonText->GetColor().a;

    _newGame = m_newGameButton->OnClick.Subscribe([this] { newGameClick.Raise(); });
    _backToMenu = m_backToMenuButton->OnClick.Subscribe([this] { backToMenuClick.Raise(); });
}

void WinScreenView::Build() {
    auto& object = GetGameObject();

    auto* backgroundObject = GameObject::Create("Background", &object);
    RectTransform::Of(*backgroundObject).Set(AnchorPreset::StretchAll);
    m_background = backgroundObject->AddComponent<Engine::UI::Image>();
    m_background->SetAlpha(BackgroundAlpha);
    Theme(*backgroundObject, Keys::Background);

    auto* safe = GameObject::Create("SafeArea", &object);
    RectTransform::Of(*safe).Set(AnchorPreset::StretchAll);
    safe->AddComponent<Tovera::UI::SafeArea>();

    auto* columnObject = GameObject::Create("Column", safe);
    RectTransform::Of(*columnObject).Set(AnchorPreset::Center, {ColumnWidth, 0});
    auto* column = columnObject->AddComponent<Engine::UI::VerticalLayoutGroup>();
    column->SetSpacing(16);
    column->SetControlChildSize(true, true);
    column->SetChildForceExpand(true, false);
    columnObject->AddComponent<Engine::UI::ContentSizeFitter>()->SetFit(Engine::UI::ContentSizeFitter::FitMode::Unconstrained,
                                                                        Engine::UI::ContentSizeFitter::FitMode::PreferredSize);

    // A glyph, not a word: the star needs no translation.
    m_winText = Views::AddThemedLabel(*AddRow(*columnObject, "Win", 96), "Star",
                                      {.size = 80, .bold = true, .colorKey = Keys::Accent, .keepAlpha = true});
    m_winText->SetText("\u2605");
    m_titleText = Views::AddThemedLabel(*AddRow(*columnObject, "Title", 40, true), "Text",
                                        {.size = 28, .bold = true, .colorKey = Keys::TextPrimary, .keepAlpha = true});

    auto* trend = AddRow(*columnObject, "Trend", 56, true);
    m_trendContainer = &RectTransform::Of(*trend);
    m_trendGroup = trend->AddComponent<Engine::UI::CanvasGroup>();
    m_trendText =
        Views::AddThemedLabel(*trend, "Text", {.size = 20, .bold = false, .colorKey = Keys::TextSecondary, .keepAlpha = true});
    m_trendText->SetWrap(true);
    m_trendText->SetBalancedWrap(true);

    auto* scores = AddRow(*columnObject, "Scores", 84, true);
    m_scoresContainer = &RectTransform::Of(*scores);
    m_scoresGroup = scores->AddComponent<Engine::UI::CanvasGroup>();
    scores->AddComponent<Engine::UI::Image>()->SetRadius(16);
    scores->AddComponent<ColorThemes::ThemedGraphic>(std::string(Keys::Surface));
    auto* row = scores->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    row->SetPadding({12, 12, 12, 12});
    row->SetControlChildSize(true, true);
    row->SetChildForceExpand(true, true);
    AddScore(*scores, "Difficulty", m_difficultyCaption, m_difficultyValue);
    AddScore(*scores, "Time", m_timeCaption, m_timeValue);
    AddScore(*scores, "Clicks", m_clicksCaption, m_clicksValue);

    AddRow(*columnObject, "Gap", 8);
    const auto newGame = Views::AddThemedButton(*columnObject, "NewGame",
                                                {.fillKey = Keys::Accent, .textKey = Keys::AccentText, .keepAlpha = true});
    const auto backToMenu = Views::AddThemedButton(
        *columnObject, "BackToMenu",
        {.outline = OutlineWidth, .fillKey = Keys::ButtonSecondary, .textKey = Keys::ButtonSecondaryText, .keepAlpha = true});
    m_newGameButton = newGame.button;
    m_newGameButtonImage = newGame.image;
    m_newGameButtonText = newGame.label;
    m_backToMenuButton = backToMenu.button;
    m_backToMenuButtonImage = backToMenu.image;
    m_backToMenuButtonText = backToMenu.label;
}

void WinScreenView::OnDestroy() {
    StopAnimations();
    _newGame.Reset();
    _backToMenu.Reset();
    if (auto* localization = Localization::LocalizationProvider::Find(GetGameObject())) {
        for (auto* label : {m_titleText, m_difficultyCaption, m_timeCaption, m_clicksCaption, m_newGameButtonText,
                            m_backToMenuButtonText, m_difficultyValue})
            localization->UnbindText(label);
    }
}

void WinScreenView::SetDifficulty(Game::Levels::GameDifficulty difficulty) {
    auto& localization = Localization::LocalizationProvider::Required(GetGameObject());
    const auto& keys = Localization::LocalizationKeys::Difficulty::Keys();
    if (const auto key = keys.find(difficulty); key != keys.end()) {
        localization.BindText(m_difficultyValue, key->second);
    } else if (difficulty == Game::Levels::GameDifficulty::None) {
        localization.BindText(m_difficultyValue, "difficulty.none");  // an imported puzzle of no difficulty's size
    } else {
        localization.UnbindText(m_difficultyValue);
        m_difficultyValue->SetText("");
    }
}

void WinScreenView::SetClicksCount(int clicks) { m_clicksValue->SetText(std::to_string(clicks)); }

void WinScreenView::SetPlayTime(float seconds) {
    // A negative or broken time shows as zero rather than as garbage.
    const long long whole = std::isfinite(seconds) && seconds > 0 ? static_cast<long long>(std::floor(seconds)) : 0;
    m_timeValue->SetText(Engine::Format("{0:00}:{1:00}", whole / 60, whole % 60));
}

void WinScreenView::SetTrend(std::string_view text) { m_trendText->SetText(text); }

void WinScreenView::StopBreathing() {
    if (_trendTextTween) _trendTextTween->Kill(false);
    _trendTextTween.reset();
    RectOf(*m_trendText).SetLocalScale({1, 1});
}

void WinScreenView::StopAnimations() {
    if (_tween) _tween->Kill(false);
    _tween.reset();
    StopBreathing();
    // Every punched part, so one stopped mid-swing does not stay scaled.
    for (RectTransform* rect : {m_trendContainer, &RectOf(*m_trendText), &RectOf(*m_winText), m_scoresContainer,
                                &RectOf(*m_newGameButton), &RectOf(*m_backToMenuButton)})
        rect->SetLocalScale({1, 1});
}

void WinScreenView::StartBreathing() {
    StopBreathing();
    RectTransform* rect = &RectOf(*m_trendText);
    auto& tweens = GetRuntime().GetTweens();
    _trendTextTween = tweens
                          .To<float>([rect] { return rect->LocalScale().x; },
                                     [rect](const float& s) {
                                         rect->SetLocalScale({s, s});
                                     },
                                     0.97f, 0.4f)
                          ->SetEase(Engine::Ease::InOutSine)
                          .SetLoops(-1, Engine::LoopType::Yoyo)
                          .SetLink(&GetGameObject())
                          .shared_from_this();
}

void WinScreenView::SetAllAlphas(float factor) {
    m_background->SetAlpha(_initial.background * factor);
    m_winText->SetAlpha(_initial.winText * factor);
    m_titleText->SetAlpha(_initial.winText * factor);
    m_trendGroup->SetAlpha(factor);
    m_trendText->SetAlpha(factor);
    m_scoresGroup->SetAlpha(factor);
    m_newGameButtonImage->SetAlpha(_initial.newGameImage * factor);
    m_newGameButtonText->SetAlpha(_initial.newGameText * factor);
    m_backToMenuButtonImage->SetAlpha(_initial.backImage * factor);
    m_backToMenuButtonText->SetAlpha(_initial.backText * factor);
}

Engine::TweenPtr WinScreenView::Fade(Engine::UI::Graphic& graphic, float alpha, float duration) {
    Engine::UI::Graphic* target = &graphic;
    return GetRuntime().GetTweens().To<float>([target] { return target->GetColor().a; },
                                              [target](const float& a) { target->SetAlpha(a); }, alpha, duration);
}

Engine::TweenPtr WinScreenView::Fade(Engine::UI::CanvasGroup& group, float alpha, float duration) {
    Engine::UI::CanvasGroup* target = &group;
    return GetRuntime().GetTweens().To<float>([target] { return target->Alpha(); },
                                              [target](const float& a) { target->SetAlpha(a); }, alpha, duration);
}

Engine::TweenPtr WinScreenView::Punch(RectTransform& target, float amount, float duration, int vibrato) {
    RectTransform* rect = &target;
    return GetRuntime().GetTweens().Punch<Engine::Vector2>([rect] { return rect->LocalScale(); },
                                                           [rect](const Engine::Vector2& s) { rect->SetLocalScale(s); },
                                                           {amount, amount}, duration, vibrato, 1.0f);
}

void WinScreenView::Show(bool /*push*/, bool animation, Callback animationFinished) {
    StopAnimations();
    if (!animation) {
        SetAllAlphas(1.0f);
        StartBreathing();
        if (auto* canvas = GetCanvas()) canvas->SetEnabled(true);
        if (animationFinished) animationFinished();
        return;
    }
    SetAllAlphas(0.0f);
    if (auto* canvas = GetCanvas()) canvas->SetEnabled(true);

    auto sequence = GetRuntime().GetTweens().CreateSequence();
    sequence->Append(Fade(*m_background, _initial.background, FadeDuration));
    sequence->AppendInterval(0.1f);
    sequence->Append(Punch(RectOf(*m_winText), 0.25f, 0.5f, 2));
    sequence->Join(Fade(*m_winText, _initial.winText, FadeDuration));
    sequence->Join(Fade(*m_titleText, _initial.winText, FadeDuration));
    sequence->AppendInterval(0.5f);

    // Each later part starts 0.4 s before the one before it ends.
    const float trendAt = 1.5f, punchLength = 0.6f, overlap = 0.4f;
    sequence->Insert(trendAt, Punch(*m_trendContainer, 0.1f, punchLength));
    sequence->Insert(trendAt, Fade(*m_trendGroup, 1.0f, FadeDuration));
    sequence->Insert(trendAt, Fade(*m_trendText, 1.0f, FadeDuration));
    sequence->InsertCallback(trendAt + punchLength, [this] { StartBreathing(); });

    const float scoresAt = trendAt + punchLength - overlap;
    sequence->Insert(scoresAt, Punch(*m_scoresContainer, 0.1f, punchLength));
    sequence->Insert(scoresAt, Fade(*m_scoresGroup, 1.0f, FadeDuration));

    const float newGameAt = scoresAt + punchLength - overlap;
    sequence->Insert(newGameAt, Punch(RectOf(*m_newGameButton), 0.25f, punchLength));
    sequence->Insert(newGameAt, Fade(*m_newGameButtonImage, _initial.newGameImage, FadeDuration));
    sequence->Insert(newGameAt, Fade(*m_newGameButtonText, _initial.newGameText, FadeDuration));

    const float backAt = newGameAt + punchLength - overlap;
    sequence->Insert(backAt, Punch(RectOf(*m_backToMenuButton), 0.25f, punchLength));
    sequence->Insert(backAt, Fade(*m_backToMenuButtonImage, _initial.backImage, FadeDuration));
    sequence->Insert(backAt, Fade(*m_backToMenuButtonText, _initial.backText, FadeDuration));

    sequence->SetLink(&GetGameObject());
    sequence->OnComplete([this, animationFinished = std::move(animationFinished)] {
        _tween.reset();
        if (animationFinished) animationFinished();
    });
    _tween = sequence;
}

void WinScreenView::Close(bool /*pop*/, bool animation, Callback animationFinished) {
    if (_tween) _tween->Kill(false);
    _tween.reset();
    if (!animation) {
        if (auto* canvas = GetCanvas()) canvas->SetEnabled(false);
        StopBreathing();
        if (animationFinished) animationFinished();
        return;
    }
    auto sequence = GetRuntime().GetTweens().CreateSequence();
    sequence->Join(Fade(*m_winText, 0.0f, FadeDuration));
    sequence->Join(Fade(*m_titleText, 0.0f, FadeDuration));
    sequence->Join(Fade(*m_trendGroup, 0.0f, FadeDuration));
    sequence->Join(Fade(*m_scoresGroup, 0.0f, FadeDuration));
    sequence->Join(Fade(*m_newGameButtonImage, 0.0f, FadeDuration));
    sequence->Join(Fade(*m_newGameButtonText, 0.0f, FadeDuration));
    sequence->Join(Fade(*m_backToMenuButtonImage, 0.0f, FadeDuration));
    sequence->Join(Fade(*m_backToMenuButtonText, 0.0f, FadeDuration));
    sequence->Append(Fade(*m_background, 0.0f, FadeDuration));
    sequence->SetLink(&GetGameObject());
    sequence->OnComplete([this, animationFinished = std::move(animationFinished)] {
        _tween.reset();
        StopBreathing();
        if (auto* canvas = GetCanvas()) canvas->SetEnabled(false);
        if (animationFinished) animationFinished();
    });
    _tween = sequence;
}

}  // namespace UI::Windows
