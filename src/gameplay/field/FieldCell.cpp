#include "gameplay/field/FieldCell.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/field/CellsNumberUtil.h"
#include "themes/QuendaThemeConfig.h"
#include "themes/QuendaThemesManager.h"
#include "themes/ThemedBase.h"
#include "ui/widgets/LongPressButton.h"

namespace Game::Field {

namespace {

using Engine::UI::AnchorPreset;
using Engine::UI::RectTransform;

// Colours of a look no settings entry describes: plainly visible, never silently empty.
const CellColor& Fallback() {
    // Static, so that Find and Entry can return a reference to it that outlives the call.
    static const CellColor entry;
    return entry;
}

template <class Map, class Key>
const CellColor& Find(const Map& map, Key key) {
    auto it = map.find(key);
    return it != map.end() ? it->second : Fallback();
}

}  // namespace

FieldCell* FieldCell::Create(Engine::GameObject* parent) {
    auto* object = Engine::GameObject::Create("Cell", parent);
    RectTransform::Of(*object);
    auto* cell = object->AddComponent<FieldCell>();
    cell->m_background = object->AddComponent<Engine::UI::Image>();
    cell->m_background->SetRadius(3);
    cell->m_button = object->AddComponent<Tovera::UI::LongPressButton>();
    // The cell's colours are its look; the pressed tint would fight them.
    cell->m_button->SetTransition(Engine::UI::Selectable::Transition::None);
    // The keyboard reaches cells through the field's cursor, not through Tab.
    cell->m_button->SetNavigable(false);

    auto* number = Engine::GameObject::Create("Number", object);
    RectTransform::Of(*number).Set(AnchorPreset::StretchAll);
    RectTransform::Of(*number).SetSizeDelta({0, 0});
    cell->m_text = number->AddComponent<Engine::UI::Label>();
    cell->m_text->SetBold(true);
    cell->m_text->SetWrap(false);
    cell->m_text->SetAlignment(Engine::UI::Alignment::MiddleCenter);
    cell->m_text->SetRaycastTarget(false);
    // Sized from the cell (see Resize): the player's text size is for texts, and a
    // larger number would no longer fit its cell.
    cell->m_text->SetFollowsTextScale(false);

    auto* star = Engine::GameObject::Create("Star", object);
    RectTransform::Of(*star).Set(AnchorPreset::TopRight, {14, 14}, {-1, -1});
    RectTransform::Of(*star).SetPivot({1, 1});
    cell->m_star = star->AddComponent<Engine::UI::Label>(STAR_TEXT);
    cell->m_star->SetWrap(false);
    cell->m_star->SetAlignment(Engine::UI::Alignment::MiddleCenter);
    cell->m_star->SetRaycastTarget(false);
    cell->m_star->SetFollowsTextScale(false);
    star->SetActive(false);

    auto* mark = Engine::GameObject::Create("Mark", object);
    RectTransform::Of(*mark).Set(AnchorPreset::BottomLeft, {14, 14}, {1, 1});
    RectTransform::Of(*mark).SetPivot({0, 0});
    cell->m_mark = mark->AddComponent<Engine::UI::Label>();
    cell->m_mark->SetWrap(false);
    cell->m_mark->SetAlignment(Engine::UI::Alignment::MiddleCenter);
    cell->m_mark->SetRaycastTarget(false);
    cell->m_mark->SetFollowsTextScale(false);
    mark->SetActive(false);

    cell->m_button->onClick().Add([cell] { cell->onClick.Raise(cell); });
    cell->m_button->onLongPress().Add([cell] { cell->onLongPress.Raise(cell); });
    return cell;
}

void FieldCell::OnPointerClick(Engine::PointerEventData& eventData) {
    using Engine::PointerButton;
    if (!IsActiveAndEnabled() || !m_button->IsInteractable()) return;
    // The secondary button is tested first, so it marks gray even with shift held. A plain primary
    // click raises nothing here; it arrives through the button's onClick.
    if (eventData.button == PointerButton::Secondary) onMarkGray.Raise(this);
    else if (eventData.button == PointerButton::Middle || eventData.modifiers.shift) onAlternateClick.Raise(this);
}

void FieldCell::OnPointerEnter(Engine::PointerEventData&) { onHover.Raise(this, true); }

void FieldCell::OnPointerExit(Engine::PointerEventData&) { onHover.Raise(this, false); }

void FieldCell::SetCellHeight(float height) {
    if (height <= 0) return;
    m_text->SetFontSize(height * 0.55f);
    // Two digits in a small cell keep a margin on both sides.
    const float room = height * (1.0f - 2 * NumberMargin);
    if (const float width = m_text->PreferredSize().x; width > room) m_text->SetFontSize(height * 0.55f * room / width);
    const float star = height * 0.34f;
    RectTransform::Of(m_star->GetGameObject()).SetSizeDelta({star, star});
    m_star->SetFontSize(star);
    RectTransform::Of(m_mark->GetGameObject()).SetSizeDelta({star, star});
    m_mark->SetFontSize(star * 0.8f);
}

void FieldCell::Initialize(int number, const Settings& settings, ColorThemes::QuendaThemesManager* themesManager) {
    Uninitialize();
    _settings = &settings;
    _themesManager = themesManager;
    m_text->SetText(CellsNumberUtil::StrForInt(number));
    if (_themesManager)
        _themeSubscription = _themesManager->ThemeChanged().Subscribe(
            [this](const ColorThemes::QuendaThemeConfig& theme) { OnThemeChanged(theme); });
}

void FieldCell::Uninitialize() {
    StopTween(false);
    _themeSubscription.Reset();
    // A batch left open would otherwise keep the setters from drawing after the next Initialize.
    _batchMode = false;
}

// The theme subscription and the blink callback both hold a bare this, so they have to be dropped
// before the cell is gone.
void FieldCell::OnDestroy() { Uninitialize(); }

FieldCell& FieldCell::SetState(CellState state, bool animate) {
    _state = state;
    if (!_batchMode) UpdateStateInternal(animate, true);
    return *this;
}

FieldCell& FieldCell::SetAdditionalState(CellAdditionalState state, bool animate) {
    _additionalState = state;
    if (!_batchMode) UpdateStateInternal(animate, true);
    return *this;
}

FieldCell& FieldCell::SetHidden(bool hidden) {
    _hidden = hidden;
    if (!_batchMode) UpdateStateInternal(false, true);
    return *this;
}

FieldCell& FieldCell::SetIsHint(bool isHint) {
    _isHint = isHint;
    if (!_batchMode) UpdateStateInternal(false, true);
    return *this;
}

// Until EndBatch the setters only store their values, so several changes give one redraw instead
// of each cutting off the fade of the one before. The flag is not a counter: with nested batches
// the first EndBatch ends them all.
FieldCell& FieldCell::BeginBatch() {
    _batchMode = true;
    return *this;
}

FieldCell& FieldCell::EndBatch(bool animate) {
    _batchMode = false;
    UpdateStateInternal(animate, true);
    return *this;
}

bool FieldCell::LongPressEnabled() const { return m_button->LongPressEnabled(); }

void FieldCell::SetLongPressEnabled(bool value) { m_button->SetLongPressEnabled(value); }

bool FieldCell::IsAnimating() const { return _tween && _tween->IsPlaying(); }

// Hidden wins over the overlay, and the overlay over the state. A Black cell with an Error overlay
// shows the Error look; once hidden it takes the White look, which gives nothing away.
const CellColor& FieldCell::Entry() const {
    if (!_settings) return Fallback();
    if (_hidden) return Find(_settings->m_stateColors, CellState::White);
    if (_additionalState != CellAdditionalState::None) return Find(_settings->m_additionalStateColors, _additionalState);
    return Find(_settings->m_stateColors, _state);
}

Engine::Color FieldCell::ThemeColor(const std::string& key, const Engine::Color& fallback) const {
    if (key.empty() || key == ColorThemes::ThemedBase::IGNORED_KEY || !_themesManager) return fallback;
    const auto* theme = _themesManager->CurrentTheme();
    if (!theme) return fallback;
    return theme->GetColor(key);
}

FieldCell::Look FieldCell::Resolve(const CellColor& entry) const {
    return {ThemeColor(entry.backgroundKey, entry.background), ThemeColor(entry.textKey, entry.text)};
}

void FieldCell::StopTween(bool complete) {
    if (!_tween) return;
    // A tween nested in another sequence is left to that sequence; only the reference is dropped,
    // after which IsAnimating is false.
    if (_tween->IsActive() && !_tween->IsNested()) _tween->Kill(complete);
    _tween.reset();
}

void FieldCell::JoinColorTweens(Engine::Sequence& sequence, const Look& look, float atSeconds) {
    auto& tweens = GetRuntime().GetTweens();
    auto fade = [&](Engine::UI::Graphic* graphic, const Engine::Color& target) {
        Engine::WeakRef<Engine::UI::Graphic> ref = graphic;
        auto tween = tweens.To<Engine::Color>([ref] { return ref ? ref->GetColor() : Engine::Color::White(); },
                                              [ref](const Engine::Color& c) {
                                                  if (auto* g = ref.Get()) g->SetColor(c);
                                              },
                                              target, ANIMATION_DURATION);
        tween->SetEase(Engine::Ease::OutCubic);
        sequence.Insert(atSeconds, tween);
    };
    fade(m_background, look.background);
    fade(m_text, look.text);
    fade(m_star, look.text);
    fade(m_mark, look.text);
}

const char* FieldCell::MarkText(CellState state, CellAdditionalState overlay) {
    switch (overlay) {
        case CellAdditionalState::Error:
            return ERROR_MARK;
        case CellAdditionalState::Right:
            return RIGHT_MARK;
        case CellAdditionalState::None:
            break;
    }
    return state == CellState::Gray ? GRAY_MARK : "";
}

void FieldCell::ShowMark(CellAdditionalState overlay) {
    const char* text = _hidden ? "" : MarkText(_state, overlay);
    if (*text) m_mark->SetText(text);
    m_mark->GetGameObject().SetActive(*text != '\0');
}

void FieldCell::UpdateStateInternal(bool animate, bool killPrevTween) {
    const Look look = Resolve(Entry());
    if (killPrevTween) StopTween(false);
    // A hidden cell has nothing to fade: it is drawn at once.
    // The shape comes at once: it tells the state while the colours still fade.
    ShowMark(_additionalState);
    if (animate && !_hidden) {
        auto sequence = GetRuntime().GetTweens().CreateSequence();
        const bool showStar = _isHint;
        Engine::WeakRef<Engine::GameObject> star = &m_star->GetGameObject();
        sequence->AppendCallback([star, showStar] {
            if (auto* o = star.Get()) o->SetActive(showStar);
        });
        JoinColorTweens(*sequence, look, 0.0f);
        sequence->SetLink(&GetGameObject());
        _tween = sequence;
        return;
    }
    m_star->GetGameObject().SetActive(_isHint && !_hidden);
    m_background->SetColor(look.background);
    if (_hidden) {
        m_text->GetGameObject().SetActive(false);
        m_star->GetGameObject().SetActive(false);
        return;
    }
    m_text->GetGameObject().SetActive(true);
    m_text->SetColor(look.text);
    m_star->SetColor(look.text);
    m_mark->SetColor(look.text);
}

void FieldCell::OnThemeChanged(const ColorThemes::QuendaThemeConfig&) { UpdateStateInternal(IsAnimating(), true); }

void FieldCell::PlayBlink(CellAdditionalState overlay) {
    StopTween(true);
    const CellColor& entry = _settings ? Find(_settings->m_additionalStateColors, overlay) : Fallback();
    ShowMark(overlay);
    auto sequence = GetRuntime().GetTweens().CreateSequence();
    JoinColorTweens(*sequence, Resolve(entry), 0.0f);
    sequence->AppendInterval(BLINK_HOLD);
    sequence->AppendCallback([this] { UpdateStateInternal(true, false); });
    sequence->SetLink(&GetGameObject());
    _tween = sequence;
}

void FieldCell::PlayErrorBlink() { PlayBlink(CellAdditionalState::Error); }

void FieldCell::PlayRightBlink() { PlayBlink(CellAdditionalState::Right); }

Engine::TweenPtr FieldCell::PlayWinAnimation(const Engine::Color& tint, float duration) {
    StopTween(true);
    // From the state's own look: a blink or fade caught half way would be where the wave
    // swings back to, and a kept cell stayed the blink's green after the wave.
    UpdateStateInternal(false, true);
    const CellColor& entry = _settings ? Find(_settings->m_stateColors, _state) : Fallback();
    const Engine::Color target = ThemeColor(entry.backgroundKey, entry.background) * tint;
    Engine::WeakRef<Engine::UI::Graphic> ref = m_background;
    auto tween = GetRuntime().GetTweens().To<Engine::Color>([ref] { return ref ? ref->GetColor() : Engine::Color::White(); },
                                                            [ref](const Engine::Color& c) {
                                                                if (auto* g = ref.Get()) g->SetColor(c);
                                                            },
                                                            target, duration);
    tween->SetLoops(2, Engine::LoopType::Yoyo).SetLink(&GetGameObject());
    return tween;
}

}  // namespace Game::Field
