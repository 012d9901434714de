#include "screens/game/GameWindowView.h"

#include <string>
#include <string_view>

#include "engine/platform/Platform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/field/FieldView.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationProvider.h"
#include "screens/game/PauseCardLayout.h"
#include "screens/game/StatusBarView.h"
#include "themes/ColorKeys.h"
#include "themes/ThemedGraphic.h"
#include "ui/framework/safearea/SafeArea.h"
#include "ui/framework/views/IconShapes.h"
#include "ui/framework/views/TextSizeFitter.h"
#include "ui/framework/views/ViewBuilder.h"
#include "ui/framework/views/ViewNames.h"
#include "ui/framework/windows/DefaultWindowAnimation.h"
#include "ui/widgets/CounterButton.h"

namespace UI::Windows {

namespace {

using namespace ::Tovera::UI::Views::Names;

void Theme(GameObject& object, std::string_view key) { object.AddComponent<ColorThemes::ThemedGraphic>(std::string(key)); }

// A themed image that takes no taps, placed by preset, size and position.
Engine::UI::Image* AddImage(GameObject& parent, const char* name, AnchorPreset preset, Engine::Vector2 size,
                            Engine::Vector2 position, std::string_view key, float radius = 0) {
    auto* image = Views::AddThemedImage(parent, name, key, radius);
    RectTransform::Of(image->GetGameObject()).Set(preset, size, position);
    return image;
}

// A round icon button of the bars; its icon is drawn by the caller inside it.
template <class TButton = Engine::UI::Button>
TButton* AddIconButton(GameObject& parent, const char* name, AnchorPreset preset, Engine::Vector2 position) {
    auto* object = GameObject::Create(name, &parent);
    RectTransform::Of(*object).Set(preset, {48, 48}, position);
    object->AddComponent<Engine::UI::Image>()->SetRadius(24);
    Theme(*object, Keys::IconButton);
    return object->AddComponent<TButton>();
}

}  // namespace

void GameWindowView::Awake() {
    Build();
    if (auto* localization = Localization::LocalizationProvider::Find(GetGameObject())) {
        localization->BindText(m_pauseTitleText, "game.pause.title");
        localization->BindText(m_continueButtonText, "game.pause.button_continue");
        localization->BindText(m_restartButtonText, "game.pause.button_restart");
        // A phone's share sheet takes the code where there is one; the keyboard's
        // shortcuts are listed only where there are keys to press.
        _copyKey = Engine::Platform::CanShareText() ? "game.pause.button_share" : "game.pause.button_copy";
        localization->BindText(m_copyButtonText, _copyKey);
        if (Engine::Platform::HasKeyboard()) localization->BindText(m_keysText, "game.pause.keys");
    }
    Initialize();
}

void GameWindowView::Build() {
    auto& object = GetGameObject();

    auto* backdropObject = GameObject::Create("Backdrop", &object);
    RectTransform::Of(*backdropObject).Set(AnchorPreset::StretchAll);
    auto* backdrop = backdropObject->AddComponent<Engine::UI::Image>();
    backdrop->SetRaycastTarget(false);

    // Everything that slides in and out; it takes the taps that miss a button.
    auto* frameObject = GameObject::Create("Frame", &object);
    auto& frame = RectTransform::Of(*frameObject);
    frame.Set(AnchorPreset::StretchAll);
    frameObject->AddComponent<Engine::UI::Image>();
    Theme(*frameObject, Keys::Background);
    // The background fills the screen; the controls keep to its safe area.
    auto* content = GameObject::Create("SafeArea", frameObject);
    m_tutorialV2ViewParent = content;
    RectTransform::Of(*content).Set(AnchorPreset::StretchAll);
    content->AddComponent<Tovera::UI::SafeArea>();

    // Top bar: back at the left, pause at the right.
    auto* topBar = GameObject::Create("TopBar", content);
    m_backButton = AddIconButton(*topBar, "Back", AnchorPreset::MiddleLeft, {BarInset, 0});
    Views::IconShapes::Back(m_backButton->GetGameObject(), Keys::ButtonSecondaryText);
    m_pauseButton = AddIconButton(*topBar, "Pause", AnchorPreset::MiddleRight, {-BarInset, 0});
    Views::IconShapes::Pause(m_pauseButton->GetGameObject(), Keys::ButtonSecondaryText);

    auto* statusObject = GameObject::Create("StatusBar", content);
    m_statusBarView = statusObject->AddComponent<StatusBarView>();

    // The field's rectangle, placed with the bars by the screen layout below.
    auto* layoutObject = GameObject::Create("FieldLayout", content);
    m_fieldLayout = &RectTransform::Of(*layoutObject);
    auto* fieldObject = GameObject::Create("Field", layoutObject);
    auto* fieldRect = &RectTransform::Of(*fieldObject);
    m_fieldView = fieldObject->AddComponent<Game::Field::FieldView>();

    // The pause screen: a card over the field and a large continue button; both continue.
    _pauseScreen = GameObject::Create("PauseScreen", layoutObject);
    RectTransform::Of(*_pauseScreen).Set(AnchorPreset::StretchAll);
    _pauseScreen->AddComponent<Engine::UI::Image>()->SetRadius(16);
    Theme(*_pauseScreen, Keys::Surface);
    m_continueButtons.push_back(_pauseScreen->AddComponent<Engine::UI::Button>());
    // The card continues on a tap anywhere; Tab stops at its buttons only.
    m_continueButtons.back()->SetNavigable(false);
    // Placed by the card's layout below, in the room the field leaves.
    auto* titleObject = GameObject::Create("Title", _pauseScreen);
    m_pauseTitleText = Views::AddThemedLabel(*titleObject, "Text", {.size = 28, .bold = true, .colorKey = Keys::TextPrimary});
    auto* continueObject = GameObject::Create("Continue", _pauseScreen);
    continueObject->AddComponent<Engine::UI::Image>()->SetRadius(PauseCardLayout::ContinueHeight / 2);
    Theme(*continueObject, Keys::Accent);
    m_continueButtons.push_back(continueObject->AddComponent<Engine::UI::Button>());
    m_continueButtonText =
        Views::AddThemedLabel(*continueObject, "Text", {.size = 20, .bold = true, .colorKey = Keys::AccentText});
    auto restart = Views::AddThemedButton(*_pauseScreen, "Restart",
                                          {.height = PauseCardLayout::RestartHeight,
                                           .radius = PauseCardLayout::RestartHeight / 2,
                                           .outline = 2,
                                           .fillKey = Keys::ButtonSecondary,
                                           .textKey = Keys::ButtonSecondaryText});
    m_restartButton = restart.button;
    m_restartButtonText = restart.label;
    m_restartButtonText->SetFontSize(18);
    // The keys of a desktop game, small under the buttons.
    auto* keysObject = GameObject::Create("Keys", _pauseScreen);
    m_keysText = Views::AddThemedLabel(*keysObject, "Text",
                                       {.size = PauseCardLayout::KeysSize, .bold = false, .colorKey = Keys::TextSecondary});
    m_keysText->SetWrap(true);
    // The same list as a table where the card has the room: keys beside what they do.
    auto* tableObject = GameObject::Create("KeyTable", _pauseScreen);
    auto* keyNames = Views::AddThemedLabel(*tableObject, "Keys",
                                           {.size = PauseCardLayout::KeysSize, .bold = true, .colorKey = Keys::TextSecondary});
    keyNames->SetAlignment(Engine::UI::Alignment::UpperRight);
    auto* keyActions = Views::AddThemedLabel(*tableObject, "Actions",
                                             {.size = PauseCardLayout::KeysSize, .bold = false, .colorKey = Keys::TextSecondary});
    keyActions->SetAlignment(Engine::UI::Alignment::UpperLeft);
    for (auto* column : {keyNames, keyActions}) column->SetWrap(false);
    // The puzzle's code to pass on, and a button that copies it.
    auto* codeObject = GameObject::Create("Code", _pauseScreen);
    m_codeText = Views::AddThemedLabel(*codeObject, "Text",
                                       {.size = PauseCardLayout::CodeSize, .bold = false, .colorKey = Keys::TextSecondary});
    m_codeText->SetWrap(true);
    auto copy = Views::AddThemedButton(*_pauseScreen, "Copy",
                                       {.height = PauseCardLayout::CopyHeight,
                                        .radius = PauseCardLayout::CopyHeight / 2,
                                        .outline = 2,
                                        .fillKey = Keys::ButtonSecondary,
                                        .textKey = Keys::ButtonSecondaryText});
    m_copyButton = copy.button;
    m_copyButtonText = copy.label;
    m_copyButtonText->SetFontSize(15);
    _pauseScreen->AddComponent<PauseCardLayout>()->SetParts({.title = &RectTransform::Of(*titleObject),
                                                             .continueButton = &RectTransform::Of(*continueObject),
                                                             .restartButton = &RectTransform::Of(restart.button->GetGameObject()),
                                                             .keys = m_keysText,
                                                             .keyNames = keyNames,
                                                             .keyActions = keyActions,
                                                             .code = m_codeText,
                                                             .copyButton = &RectTransform::Of(copy.button->GetGameObject())});

    // Bottom bar: undo at the left, the hint button with its badge at the right.
    auto* bottomBar = GameObject::Create("BottomBar", content);
    m_undoButton = AddIconButton(*bottomBar, "Undo", AnchorPreset::MiddleLeft, {BarInset, 0});
    Views::IconShapes::Undo(m_undoButton->GetGameObject(), Keys::ButtonSecondaryText);
    m_redoButton = AddIconButton(*bottomBar, "Redo", AnchorPreset::MiddleLeft, {BarInset + BarStep, 0});
    Views::IconShapes::Redo(m_redoButton->GetGameObject(), Keys::ButtonSecondaryText);
    for (auto* button : {m_undoButton, m_redoButton}) button->GetGameObject().AddComponent<Engine::UI::CanvasGroup>();
    m_hintButtonView = AddIconButton<Tovera::UI::CounterButton>(*bottomBar, "Hint", AnchorPreset::MiddleRight, {-BarInset, 0});
    m_hintButton = m_hintButtonView;
    auto& hintObject = m_hintButtonView->GetGameObject();
    // A light bulb in the icons' box: the glass and its base.
    AddImage(hintObject, "Bulb", AnchorPreset::Center, {16, 16}, {0, 3}, Keys::CellHintStar, 8);
    AddImage(hintObject, "Base", AnchorPreset::Center, {8, 4}, {0, -8}, Keys::ButtonSecondaryText, 1.5f);
    auto* badge = AddImage(hintObject, "Badge", AnchorPreset::TopRight, {22, 22}, {-2, -2}, Keys::Badge, 11);
    auto* badgeText =
        Views::AddThemedLabel(badge->GetGameObject(), "Count", {.size = 13, .bold = true, .colorKey = Keys::BadgeText});
    auto* badgeIcon = Views::AddThemedLabel(badge->GetGameObject(), "Plus",
                                            {.size = 15, .bold = true, .colorKey = Keys::BadgeText, .text = "+"});
    m_hintButtonView->SetParts(&badge->GetGameObject(), badgeText, &badgeIcon->GetGameObject());

    // Why the last hint's cell is right; placed by the screen layout, shown for a while.
    auto* reasonObject = GameObject::Create("HintReason", content);
    m_hintReasonText = Views::AddThemedLabel(*reasonObject, "Text", {.size = 13, .bold = false, .colorKey = Keys::TextSecondary});
    m_hintReasonText->SetWrap(true);
    m_hintReasonText->SetBalancedWrap(true);
    m_hintReasonText->SetLineSpacing(0.92f);
    // A long reason (German, Russian) takes a smaller size rather than a fourth line.
    m_hintReasonText->GetGameObject().AddComponent<Tovera::UI::TextSizeFitter>()->Set(13, 11.5f);
    reasonObject->SetActive(false);

    // The banner strip and the thin line above it.
    _bannerStrip = AddImage(*content, "Banner", AnchorPreset::BottomStretch, {0, BannerHeight}, {}, Keys::BannerBackground);
    _borderLine = AddImage(*content, "BannerBorder", AnchorPreset::BottomStretch, {0, 1}, {0, BannerHeight}, Keys::BannerBorder);
    RectTransform::Of(_borderLine->GetGameObject()).SetPivot({0.5f, 0.0f});

    _screenLayout = content->AddComponent<GameScreenLayout>();
    _screenLayout->SetParts({.topBar = &RectTransform::Of(*topBar),
                             .bottomBar = &RectTransform::Of(*bottomBar),
                             .statusBar = m_statusBarView,
                             .fieldLayout = m_fieldLayout,
                             .field = fieldRect,
                             .fieldView = m_fieldView,
                             .hintReason = &RectTransform::Of(*reasonObject)});
    _screenLayout->Apply();

    auto* animation = object.AddComponent<Tovera::UI::WindowBase::DefaultWindowAnimation>();
    animation->m_canvas = object.GetComponent<Engine::UI::Canvas>();
    animation->m_frame = &frame;
    animation->m_backingBackground = backdrop;
}

void GameWindowView::Initialize() { SetPausedScreenActive(false); }

void GameWindowView::SetFieldShape(int columns, int rows) {
    if (_screenLayout) _screenLayout->SetFieldShape(columns, rows);
}

void GameWindowView::PrepareFieldLayout() {
    if (!m_fieldLayout) return;
    // From the screen's root, so the layout sees the window's current size.
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(GetGameObject()));
}

void GameWindowView::SetPausedScreenActive(bool active) {
    for (auto* button : m_continueButtons) button->GetGameObject().SetActive(active);
}

bool GameWindowView::PausedScreenActive() const { return _pauseScreen && _pauseScreen->ActiveSelf(); }

bool GameWindowView::pauseButtonVisible() const { return m_pauseButton && m_pauseButton->GetGameObject().ActiveSelf(); }

void GameWindowView::SetPauseButtonVisible(bool visible) {
    if (m_pauseButton) m_pauseButton->GetGameObject().SetActive(visible);
}

void GameWindowView::SetStatusBarVisible(bool visible) {
    if (m_statusBarView) m_statusBarView->GetGameObject().SetActive(visible);
    SetPauseButtonVisible(visible);
}

void GameWindowView::SetBannerAvailable(bool available) {
    if (_borderLine) _borderLine->GetGameObject().SetActive(available);
    // Without a banner (the tutorial) the strip keeps its room but shows the background,
    // not an empty band.
    if (_bannerStrip) _bannerStrip->GetGameObject().SetActive(available);
}

void GameWindowView::SetHistoryButtons(bool canUndo, bool canRedo) {
    for (auto [button, enabled] : {std::pair{m_undoButton, canUndo}, std::pair{m_redoButton, canRedo}}) {
        if (!button) continue;
        button->SetInteractable(enabled);
        if (auto* group = button->GetGameObject().GetComponent<Engine::UI::CanvasGroup>())
            group->SetAlpha(enabled ? 1.0f : DisabledAlpha);
    }
}

void GameWindowView::SetTopReserve(float height) {
    if (_screenLayout) _screenLayout->SetTopReserve(height);
}

void GameWindowView::SetBannerHeight(float height) {
    if (!_borderLine) return;
    auto& rect = RectTransform::Of(_borderLine->GetGameObject());
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, height});
}

void GameWindowView::Listen(Engine::UI::Button* button, Engine::Event<>& event) {
    if (button) _clicks.push_back(button->OnClick.Subscribe([&event] { event.Raise(); }));
}

void GameWindowView::OnSubscribe() {
    OnUnSubscribe();
    Listen(m_backButton, onBackPressed);
    Listen(m_pauseButton, pauseClick);
    for (auto* button : m_continueButtons) Listen(button, continueClick);
    Listen(m_undoButton, undoClick);
    Listen(m_redoButton, redoClick);
    Listen(m_hintButton, hintClick);
    Listen(m_restartButton, restartClick);
    Listen(m_copyButton, copyCodeClick);
}

void GameWindowView::OnUnSubscribe() { _clicks.clear(); }

void GameWindowView::HighlightHintButton() {
    if (!m_hintButton) return;
    if (_hintPulse) _hintPulse->Kill();
    auto* rect = &RectTransform::Of(m_hintButton->GetGameObject());
    auto& tweens = GetRuntime().GetTweens();
    auto tween = tweens.To<float>([rect] { return rect->LocalScale().x; },
                                  [rect](const float& s) {
                                      rect->SetLocalScale({s, s});
                                  },
                                  HintPulseScale, HintPulseDuration);
    tween->SetLoops(-1, Engine::LoopType::Yoyo).SetLink(&m_hintButton->GetGameObject());
    _hintPulse = tween;
}

void GameWindowView::StopHintButtonHighlight() {
    if (!m_hintButton) return;
    if (_hintPulse) _hintPulse->Kill();
    auto* rect = &RectTransform::Of(m_hintButton->GetGameObject());
    auto tween = GetRuntime().GetTweens().To<float>([rect] { return rect->LocalScale().x; },
                                                    [rect](const float& s) {
                                                        rect->SetLocalScale({s, s});
                                                    },
                                                    1.0f, HintPulseDuration);
    tween->SetLink(&m_hintButton->GetGameObject());
    _hintPulse = tween;
}

void GameWindowView::SetPuzzleCode(const std::string& text) {
    if (!m_codeText || !m_copyButton) return;
    m_codeText->SetText(text);
    m_codeText->GetGameObject().Parent()->SetActive(!text.empty());
    m_copyButton->GetGameObject().SetActive(!text.empty());
}

void GameWindowView::ShowCopied(bool copied) {
    if (!m_copyButtonText) return;
    auto* localization = Localization::LocalizationProvider::Find(GetGameObject());
    if (!localization) return;
    localization->BindText(m_copyButtonText, copied ? "game.pause.copied" : "game.pause.copy_failed");
    if (_copiedTimer) _copiedTimer->Kill();
    _copiedTimer = GetRuntime().GetTweens().DelayedCall(CopiedSeconds, [this] {
        _copiedTimer.reset();
        if (auto* texts = Localization::LocalizationProvider::Find(GetGameObject())) texts->BindText(m_copyButtonText, _copyKey);
    });
    _copiedTimer->SetLink(&GetGameObject());
}

void GameWindowView::ShowHintReason(const std::string& text) {
    if (!m_hintReasonText) return;
    m_hintReasonText->SetText(text);
    auto& object = *m_hintReasonText->GetGameObject().Parent();
    object.SetActive(true);
    if (_hintReasonTimer) _hintReasonTimer->Kill();
    _hintReasonTimer = GetRuntime().GetTweens().DelayedCall(HintReasonSeconds, [this] { HideHintReason(); });
    _hintReasonTimer->SetLink(&object);
}

void GameWindowView::ShowLastingNotice(const std::string& text) {
    ShowHintReason(text);
    if (_hintReasonTimer) _hintReasonTimer->Kill();
    _hintReasonTimer.reset();
}

void GameWindowView::HideHintReason() {
    if (_hintReasonTimer) _hintReasonTimer->Kill();
    _hintReasonTimer.reset();
    if (m_hintReasonText) m_hintReasonText->GetGameObject().Parent()->SetActive(false);
}

std::string GameWindowView::HintReasonShown() const {
    if (!m_hintReasonText || !m_hintReasonText->GetGameObject().Parent()->ActiveSelf()) return {};
    return std::string(m_hintReasonText->Text());
}

void GameWindowView::OnDestroy() {
    OnUnSubscribe();
    if (_hintReasonTimer) _hintReasonTimer->Kill();
    _hintReasonTimer.reset();
    if (_hintPulse) _hintPulse->Kill();
    _hintPulse.reset();
    if (auto* localization = Localization::LocalizationProvider::Find(GetGameObject())) {
        localization->UnbindText(m_pauseTitleText);
        localization->UnbindText(m_continueButtonText);
        localization->UnbindText(m_restartButtonText);
        localization->UnbindText(m_copyButtonText);
        localization->UnbindText(m_keysText);
    }
}

}  // namespace UI::Windows
