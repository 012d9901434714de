#include "screens/gdpr/GdprWindowView.h"

#include <cmath>
#include <cstdio>

#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ServiceScope.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationProvider.h"
#include "services/native/LegalDocuments.h"
#include "themes/ColorKeys.h"
#include "themes/QuendaThemesManager.h"
#include "themes/ThemedGraphic.h"
#include "ui/framework/popups/PopupLayout.h"
#include "ui/framework/popups/PopupTextFitter.h"
#include "ui/framework/views/ViewBuilder.h"
#include "ui/framework/views/ViewNames.h"
#include "ui/widgets/RichTextLinkHandler.h"

namespace UI::Windows {

namespace {

using namespace ::Tovera::UI::Views::Names;

constexpr float PageFontSize = 16.0f;
constexpr float BackButtonHeight = 44.0f;

std::string Hex(const Engine::Color& c) {
    const auto byte = [](float v) { return static_cast<int>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255)); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return text;
}

// Every <link=...>...</link> of the text wrapped in the colour tag.
std::string PaintLinks(const std::string& text, const std::string& color) {
    if (color.empty()) return text;
    std::string out;
    std::size_t at = 0;
    while (true) {
        const std::size_t open = text.find("<link=", at);
        const std::size_t close = open == std::string::npos ? open : text.find("</link>", open);
        if (close == std::string::npos) break;
        out.append(text, at, open - at);
        out += "<color=" + color + ">";
        out.append(text, open, close + 7 - open);
        out += "</color>";
        at = close + 7;
    }
    out.append(text, at, std::string::npos);
    return out;
}

GameObject* AddPage(GameObject& card, const char* name, std::size_t index) {
    auto* page = GameObject::Create(name, &card);
    Engine::UI::RectTransform::Of(*page);
    page->SetSiblingIndex(index);
    auto* group = page->AddComponent<Engine::UI::VerticalLayoutGroup>();
    group->SetSpacing(12);
    group->SetControlChildSize(true, true);
    group->SetChildForceExpand(true, false);
    return page;
}

}  // namespace

// The page texts are bound through this, so a language change refills them with their
// links painted again.
class GdprWindowView::LinkPainter {
public:
    explicit LinkPainter(Engine::UI::Label& label) : _label(&label) {}
    void SetText(const std::string& text) {
        std::string color;
        if (auto* themes = Engine::ServiceScope::Find<::ColorThemes::QuendaThemesManager>(_label->GetGameObject()))
            color = Hex(themes->GetColor(Keys::Link));
        _label->SetText(PaintLinks(text, color));
    }
    std::weak_ptr<const void> LifeToken() const { return _label->LifeToken(); }

private:
    Engine::UI::Label* _label;
};

GdprWindowView::GdprWindowView() = default;
GdprWindowView::~GdprWindowView() = default;

void GdprWindowView::Awake() {
    Build();
    auto& localization = Localization::LocalizationProvider::Required(GetGameObject());
    const std::string terms(Tovera::NativeUtils::LegalDocuments::TermsLinkId);
    const std::string privacy(Tovera::NativeUtils::LegalDocuments::PrivacyLinkId);
    localization.BindText(m_titleText, "gdpr.title");
    localization.BindText(m_okButtonText, "gdpr.button_ok");
    localization.BindText(m_cancelButtonText, "gdpr.button_cancel");
    localization.BindText(m_page2BackButtonText, "gdpr.button_back");
    localization.BindTextFormat(_page1Painter.get(), "gdpr.page_1_content", {terms, privacy});
    localization.BindTextFormat(_page2Painter.get(), "gdpr.page_2_content", {terms, privacy});
}

void GdprWindowView::Build() {
    auto& object = GetGameObject();
    if (auto* canvas = object.GetComponent<Engine::UI::Canvas>()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(SortingOrder);
    }
    const Tovera::UI::PopupLayout layout = BuildDefaultLayout();
    SetButtons(PopupButtons::Both);
    // The pages say everything; the popup's message line stays empty.
    m_subtitleText->GetGameObject().SetActive(false);
    auto* fitter = object.GetComponent<Tovera::UI::PopupTextFitter>();
    const float textWidth = Tovera::UI::PopupLayout::CardWidth - 48;
    GameObject& card = layout.card->Owner();

    const auto addText = [&](GameObject& page) {
        auto* label = Views::AddThemedLabel(page, "Text", {.size = PageFontSize, .bold = false, .colorKey = Keys::TextPrimary});
        label->SetWrap(true);
        label->SetAlignment(Engine::UI::Alignment::UpperLeft);
        Engine::UI::RectTransform::Of(label->GetGameObject());
        fitter->AddWrapped(*label, *label->GetGameObject().AddComponent<Engine::UI::LayoutElement>(), textWidth);
        return label;
    };

    m_page1 = AddPage(card, "Page1", 1);
    m_page1Text = addText(*m_page1);
    // The text takes the taps, so its links can be followed.
    m_page1Text->SetRaycastTarget(true);
    m_page1TextLinkHandler = m_page1Text->GetGameObject().AddComponent<Tovera::UI::RichTextLinkHandler>();

    m_page2 = AddPage(card, "Page2", 2);
    m_page2Text = addText(*m_page2);
    m_page2Text->SetRaycastTarget(true);
    m_page2TextLinkHandler = m_page2Text->GetGameObject().AddComponent<Tovera::UI::RichTextLinkHandler>();
    auto back = Views::AddThemedButton(*m_page2, "Back",
                                       {.height = BackButtonHeight,
                                        .radius = 12,
                                        .outline = Tovera::UI::PopupLayout::OutlineWidth,
                                        .fillKey = Keys::ButtonSecondary,
                                        .textKey = Keys::ButtonSecondaryText});
    m_page2BackButton = back.button;
    m_page2BackButtonText = back.label;
    m_page2BackButtonText->SetFontSize(16);

    _page1Painter = std::make_unique<LinkPainter>(*m_page1Text);
    _page2Painter = std::make_unique<LinkPainter>(*m_page2Text);
    ShowPage(1);
}

bool GdprWindowView::Page2Shown() const { return m_page2 && m_page2->ActiveSelf(); }

void GdprWindowView::ShowPage(int page) {
    m_page1->SetActive(page == 1);
    m_page2->SetActive(page == 2);
}

bool GdprWindowView::OnPage1LinkClick(const std::string& linkId) {
    if (linkId != Page2LinkId) return OnDocumentLinkClick(linkId);
    ShowPage(2);
    return false;
}

bool GdprWindowView::OnDocumentLinkClick(const std::string& linkId) {
    if (!Tovera::NativeUtils::LegalDocuments::IsDocument(linkId)) return true;
    documentClick.Raise(linkId);
    return false;
}

void GdprWindowView::OnSubscribe() {
    if (auto* fitter = GetComponent<Tovera::UI::PopupTextFitter>()) fitter->Fit();
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(Engine::UI::RectTransform::Of(*m_page1));
    m_page1TextLinkHandler->SetLinkClick([this](const std::string& id) { return OnPage1LinkClick(id); });
    m_page2TextLinkHandler->SetLinkClick([this](const std::string& id) { return OnDocumentLinkClick(id); });
    m_page2BackButton->OnClick.Clear();
    m_page2BackButton->OnClick.Add([this] { ShowPage(1); });
    PopupWindowViewBase::OnSubscribe();
}

void GdprWindowView::OnUnSubscribe() {
    m_page1TextLinkHandler->ClearLinkClick();
    m_page2TextLinkHandler->ClearLinkClick();
    m_page2BackButton->OnClick.Clear();
    PopupWindowViewBase::OnUnSubscribe();
}

void GdprWindowView::Dispose() {
    if (auto* localization = Localization::LocalizationProvider::Find(GetGameObject())) {
        localization->UnbindText(_page1Painter.get());
        localization->UnbindText(_page2Painter.get());
        localization->UnbindText(m_page2BackButtonText);
    }
    UnbindTexts();
    PopupWindowViewBase::Dispose();
}

}  // namespace UI::Windows
