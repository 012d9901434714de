#include "screens/tips/TutorialTipWindowView.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationProvider.h"
#include "screens/tips/TutorialTipWindowAnimation.h"
#include "themes/ColorKeys.h"
#include "themes/ThemedGraphic.h"
#include "ui/framework/views/ScreenScaling.h"
#include "ui/framework/views/ViewBuilder.h"
#include "ui/framework/views/ViewNames.h"

namespace UI::Windows {

namespace {

using namespace ::Tovera::UI::Views::Names;

constexpr float FramePadding = 10.0f;
constexpr float BubbleHeight = 150.0f;
constexpr float BubbleGap = 28.0f;

void SetLowerLeft(RectTransform& rect, Engine::Vector2 position, Engine::Vector2 size, Engine::Vector2 pivot) {
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

}  // namespace

void TutorialTipWindowView::Awake() {
    auto& object = GetGameObject();
    auto* group = object.AddComponent<Engine::UI::CanvasGroup>();

    auto* backdrop = GameObject::Create("Backdrop", &object);
    RectTransform::Of(*backdrop).Set(AnchorPreset::StretchAll);
    backdrop->AddComponent<Engine::UI::Image>();
    backdrop->AddComponent<ColorThemes::ThemedGraphic>(std::string(Keys::Backdrop));

    auto* frame = GameObject::Create("Highlight", &object);
    m_highlightBackground = &RectTransform::Of(*frame);
    auto* frameImage = frame->AddComponent<Engine::UI::Image>();
    frameImage->SetRaycastTarget(false);
    frame->AddComponent<ColorThemes::ThemedGraphic>(std::string(Keys::TutorialHighlight));

    auto* bubble = GameObject::Create("Bubble", &object);
    m_textBackground = &RectTransform::Of(*bubble);
    m_textBackground->Set(AnchorPreset::BottomStretch, {0, BubbleHeight});
    m_textBackground->SetOffsetMin({24, m_textBackground->OffsetMin().y});
    m_textBackground->SetOffsetMax({-24, m_textBackground->OffsetMax().y});
    m_textBackground->SetPivot({0.5f, 0.0f});
    // Near the menu's buttons in the centred column, not across a wide window.
    Views::ScreenScaling::KeepInColumn(*bubble, 24);
    bubble->AddComponent<Engine::UI::Image>()->SetRadius(16);
    bubble->AddComponent<ColorThemes::ThemedGraphic>(std::string(Keys::Surface));

    const MenuWindowView::TipButton order[] = {MenuWindowView::TipButton::Options, MenuWindowView::TipButton::Tutorial,
                                               MenuWindowView::TipButton::Statistics};
    for (auto type : order) {
        auto* textObject = GameObject::Create("Tip", bubble);
        auto& rect = RectTransform::Of(*textObject);
        rect.Set(AnchorPreset::StretchAll);
        rect.SetOffsetMin({20, 64});
        rect.SetOffsetMax({-20, -16});
        auto* label = Views::AddThemedLabel(*textObject, "Label", {.size = 18, .bold = false, .colorKey = Keys::TextPrimary});
        label->SetWrap(true);
        label->SetAlignment(Engine::UI::Alignment::UpperLeft);
        m_steps.push_back({type, label, nullptr});
    }

    // Wide enough for the longest label ("Verstanden") with a margin on either side.
    constexpr float OkWidth = 168;
    auto ok = Views::AddThemedButton(
        *bubble, "Ok", {.height = 44, .width = OkWidth, .radius = 12, .fillKey = Keys::Accent, .textKey = Keys::AccentText});
    RectTransform::Of(ok.button->GetGameObject()).Set(AnchorPreset::BottomRight, {OkWidth, 44}, {-16, 14});
    m_okButton = ok.button;
    m_okButtonText = ok.label;

    auto* animation = object.AddComponent<TutorialTipWindowAnimation>();
    animation->m_canvas = object.GetComponent<Engine::UI::Canvas>();
    animation->m_canvasGroup = group;

    auto& localization = Localization::LocalizationProvider::Required(GetGameObject());
    localization.BindText(m_okButtonText, "tutorial_tips.button_ok");
    FillTexts();
    _languageChanged = localization.LanguageChanged.Subscribe([this] { FillTexts(); });
}

void TutorialTipWindowView::FillTexts() {
    const auto& texts =
        Localization::LocalizationProvider::Required(GetGameObject()).GetCollection("tutorial_tips.collection_steps");
    for (std::size_t j = 0; j < m_steps.size(); ++j) m_steps[j].m_tipText->SetText(j < texts.size() ? texts[j] : "");
}

void TutorialTipWindowView::OnDestroy() {
    if (_tween) _tween->Kill(false);
    _tween.reset();
    _languageChanged.Reset();
    if (auto* localization = Localization::LocalizationProvider::Find(GetGameObject())) localization->UnbindText(m_okButtonText);
}

void TutorialTipWindowView::Initialize(const TutorialTipWindowSettings& settings) {
    for (auto& step : m_steps) {
        auto found = settings.Buttons.find(step.m_buttonType);
        step.button = found == settings.Buttons.end() ? nullptr : found->second;
    }
}

void TutorialTipWindowView::NextFrame(std::function<void()> then) { _nextFrame.push_back(std::move(then)); }

void TutorialTipWindowView::Update() {
    if (_nextFrame.empty()) return;
    auto due = std::move(_nextFrame);
    _nextFrame.clear();
    for (auto& call : due) call();
}

std::pair<Engine::Vector2, Engine::Vector2> TutorialTipWindowView::LocalRect(GameObject& element) const {
    const auto view = RectTransform::Of(GetGameObject()).GetWorldCorners();
    const auto target = RectTransform::Of(element).GetWorldCorners();
    const Engine::Vector2 viewSize = RectTransform::Of(GetGameObject()).Size();
    const Engine::Vector2 worldSize = view[2] - view[0];
    const float sx = worldSize.x != 0 ? viewSize.x / worldSize.x : 1.0f;
    const float sy = worldSize.y != 0 ? viewSize.y / worldSize.y : 1.0f;
    const Engine::Vector2 min{(target[0].x - view[0].x) * sx, (target[0].y - view[0].y) * sy};
    const Engine::Vector2 size{(target[2].x - target[0].x) * sx, (target[2].y - target[0].y) * sy};
    return {min, size};
}

// The copy looks like the menu's button (its shape, colour key and label) and stands where
// it stands, but has no button behaviour: the tour's own OK is the only thing to press.
void TutorialTipWindowView::CopyButton(Engine::UI::Button& button) {
    auto& source = button.GetGameObject();
    auto* copy = GameObject::Create("ButtonCopy", &GetGameObject());
    const auto [min, size] = LocalRect(source);
    SetLowerLeft(RectTransform::Of(*copy), min, size, {0, 0});
    auto* image = copy->AddComponent<Engine::UI::Image>();
    image->SetRaycastTarget(false);
    if (auto* original = source.GetComponent<Engine::UI::Image>()) {
        image->SetRadius(original->Radius());
        image->SetOutlineWidth(original->OutlineWidth());
    }
    if (auto* themed = source.GetComponent<ColorThemes::ThemedGraphic>())
        copy->AddComponent<ColorThemes::ThemedGraphic>(themed->Key());
    // The bubble stays on top of the copy.
    copy->SetSiblingIndex(m_textBackground->Owner().GetSiblingIndex());
    if (auto* label = source.GetComponentInChildren<Engine::UI::Label>()) {
        auto* text = Views::AddThemedLabel(
            *copy, "Label", {.size = label->FontSize(), .bold = label->Bold(), .colorKey = Keys::ButtonSecondaryText});
        if (auto* themed = label->GetGameObject().GetComponent<ColorThemes::ThemedGraphic>())
            text->GetGameObject().GetComponent<ColorThemes::ThemedGraphic>()->SetKey(themed->Key());
        text->SetText(label->Text());
    }
    _highlightableButtonClone = copy;
}

void TutorialTipWindowView::ShowStep(int index, bool animate) {
    if (_tween) _tween->Kill(false);
    _tween.reset();
    if (_highlightableButtonClone) {
        _highlightableButtonClone->SetActive(false);
        _highlightableButtonClone->Destroy();
        _highlightableButtonClone = nullptr;
    }
    if (index < 0 || index >= stepsCount()) return;
    auto& step = m_steps[static_cast<std::size_t>(index)];
    for (auto& other : m_steps) other.m_tipText->GetGameObject().SetActive(&other == &step);
    if (!step.button) return;
    CopyButton(*step.button);
    const auto [min, size] = LocalRect(step.button->GetGameObject());
    const Engine::Vector2 centre = min + size * 0.5f;
    const Engine::Vector2 frameSize = size + Engine::Vector2{2 * FramePadding, 2 * FramePadding};
    auto* frame = m_highlightBackground;
    if (auto* image = frame->Owner().GetComponent<Engine::UI::Image>()) image->SetRadius(frameSize.y / 2);
    m_textBackground->SetAnchoredPosition({m_textBackground->AnchoredPosition().x, min.y + size.y + BubbleGap});
    if (!animate) {
        SetLowerLeft(*frame, centre, frameSize, {0.5f, 0.5f});
        return;
    }
    const Engine::Vector2 from = frame->AnchoredPosition();
    SetLowerLeft(*frame, from, frameSize, {0.5f, 0.5f});
    auto progress = std::make_shared<float>(0.0f);
    _tween = GetRuntime().GetTweens().To<float>([progress] { return *progress; },
                                                [frame, from, centre, progress](const float& t) {
                                                    *progress = t;
                                                    frame->SetAnchoredPosition(from + (centre - from) * t);
                                                },
                                                1.0f, StepSeconds);
    _tween->SetEase(Engine::Ease::OutCubic);
}

void TutorialTipWindowView::OnSubscribe() {
    _okClick = m_okButton->OnClick.Subscribe([this] { okButtonClick.Raise(); });
}

void TutorialTipWindowView::OnUnSubscribe() { _okClick.Reset(); }

}  // namespace UI::Windows
