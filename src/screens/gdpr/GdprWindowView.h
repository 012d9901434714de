#pragma once

// The consent window's view: the popup card with the title, two pages and the Accept
// (Ok) and Decline (Cancel) buttons. Page 1 explains the request, with links to the
// terms of use and the privacy policy and a "page_2" link to page 2; page 2 gives more
// detail with the same links and a button back to page 1. The pages' texts are the
// format keys "gdpr.page_1_content" and "gdpr.page_2_content" with the two documents'
// link ids (LegalDocuments: {0} terms of use, {1} privacy policy), whose taps the view
// raises as documentClick for its controller to open; links are painted in the theme's
// link colour. The window's canvas draws above every other
// layer (splash and adverts included), so the question is always what the player sees.
//
//     view->m_page1TextLinkHandler   // "page_2" turns the page, a document's id is raised

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "ui/framework/popups/PopupWindowViewBase.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class Label;
}  // namespace Engine::UI
namespace Tovera::UI {
class RichTextLinkHandler;
}

namespace UI::Windows {

class GdprWindowView final : public Tovera::UI::PopupWindowViewBase {
public:
    // The consent window's place among the root canvases: over the splash (100) and the
    // house adverts (200).
    static constexpr int SortingOrder = 300;
    static constexpr const char* Page2LinkId = "page_2";

    GdprWindowView();
    ~GdprWindowView() override;

    // The id of the document (terms of use, privacy policy) whose link was tapped.
    Engine::Event<std::string> documentClick;

    bool Page2Shown() const;
    void Dispose() override;

    Engine::GameObject* m_page1 = nullptr;
    Engine::GameObject* m_page2 = nullptr;
    Engine::UI::Label* m_page1Text = nullptr;
    Engine::UI::Label* m_page2Text = nullptr;
    Tovera::UI::RichTextLinkHandler* m_page1TextLinkHandler = nullptr;
    Tovera::UI::RichTextLinkHandler* m_page2TextLinkHandler = nullptr;
    Engine::UI::Button* m_page2BackButton = nullptr;
    Engine::UI::Label* m_page2BackButtonText = nullptr;

protected:
    void Awake() override;
    void OnSubscribe() override;
    void OnUnSubscribe() override;

private:
    class LinkPainter;

    void Build();
    void ShowPage(int page);
    bool OnPage1LinkClick(const std::string& linkId);
    // A document's link is raised, not opened as an address; other links open.
    bool OnDocumentLinkClick(const std::string& linkId);

    std::unique_ptr<LinkPainter> _page1Painter;
    std::unique_ptr<LinkPainter> _page2Painter;
};

}  // namespace UI::Windows
