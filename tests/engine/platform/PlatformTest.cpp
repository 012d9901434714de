#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/HeadlessPlatform.h"
#include "engine/storage/TempFolder.h"

namespace {

class PlatformTest : public ::testing::Test {
protected:
    PlatformTest() {
        auto fake = std::make_unique<Engine::HeadlessPlatform>(2.5f);
        // The plain pointer must be taken before the move empties fake. It stays valid only as
        // long as someone owns the backend.
        platform = fake.get();
        previous = Engine::Platform::SetBackend(std::move(fake));
    }
    ~PlatformTest() override { Engine::Platform::SetBackend(std::move(previous)); }

    Engine::HeadlessPlatform* platform;
    std::unique_ptr<Engine::PlatformBackend> previous;
};

TEST_F(PlatformTest, CallsReachTheBackendAndAreRecorded) {
    Engine::Platform::MinimizeWindow();
    platform->messageBoxAnswer = false;
    EXPECT_FALSE(Engine::Platform::ShowMessageBox("Quit?", "Leave the game?", "Yes", "No"));
    EXPECT_TRUE(Engine::Platform::OpenUrl("https://example.org/privacy"));
    EXPECT_FLOAT_EQ(Engine::Platform::DisplayDensity(), 2.5f);
    using Call = Engine::HeadlessPlatform::Call;
    // The whole list is compared, so order and arguments count. Reading the density leaves no
    // entry.
    EXPECT_EQ(platform->Calls(), (std::vector<Call>{{"MinimizeWindow", {}},
                                                    {"ShowMessageBox", {"Quit?", "Leave the game?", "Yes", "No"}},
                                                    {"OpenUrl", {"https://example.org/privacy"}}}));
}

// Without a share sheet (the desktop, the headless runs) shared text is copied.
TEST_F(PlatformTest, SharedTextIsCopiedWhereThereIsNoShareSheet) {
    EXPECT_EQ(Engine::Platform::ShareText("05050505VVQFVFG5AN8"), Engine::Platform::Shared::Copied);
    using Call = Engine::HeadlessPlatform::Call;
    EXPECT_EQ(platform->Calls(), (std::vector<Call>{{"SetClipboardText", {"05050505VVQFVFG5AN8"}}}));
}

struct UrlCase {
    const char* url;
    bool opened;
};

class PlatformUrls : public PlatformTest, public ::testing::WithParamInterface<UrlCase> {};

// Only web and mail addresses reach the system; nothing that could run or read a file.
TEST_P(PlatformUrls, OnlyWebAndMailAddressesAreOpened) {
    EXPECT_EQ(Engine::Platform::OpenUrl(GetParam().url), GetParam().opened);
    // A refused address must not get as far as the backend. Each case has its own fixture, so the
    // count starts at zero.
    EXPECT_EQ(platform->Calls().size(), GetParam().opened ? 1u : 0u);
}

// The scheme is matched without regard to case, a scheme with nothing after it is refused, and so
// is an address containing a space or a line break.
INSTANTIATE_TEST_SUITE_P(Platform, PlatformUrls,
                         ::testing::Values(UrlCase{"https://example.org", true}, UrlCase{"HTTP://example.org/a?b=c", true},
                                           UrlCase{"mailto:someone@example.org", true}, UrlCase{"file:///etc/passwd", false},
                                           UrlCase{"/usr/bin/xterm", false}, UrlCase{"javascript:alert(1)", false},
                                           UrlCase{"https://", false}, UrlCase{"", false},
                                           UrlCase{"https://example.org/a b", false},
                                           UrlCase{"https://example.org/\n--help", false}));

TEST_F(PlatformTest, NullBackendRestoresAHeadlessOne) {
    auto mine = Engine::Platform::SetBackend(nullptr);
    EXPECT_EQ(mine.get(), platform);
    EXPECT_NE(dynamic_cast<Engine::HeadlessPlatform*>(&Engine::Platform::Backend()), nullptr);
    // Since mine keeps the fake alive, its address cannot be reused, and a different address
    // proves a different backend.
    EXPECT_NE(&Engine::Platform::Backend(), platform);
    Engine::Platform::SetBackend(std::move(mine));
}

}  // namespace

// The one way to a local file is a page the game wrote: an absolute path to an existing
// ".html" file, handed over as its file address, spaces and all encoded.
TEST_F(PlatformTest, OpensOnlyTheGamesOwnHtmlPagesAsFiles) {
    Tests::TempFolder folder;
    const auto page = folder / "my documents" / "privacy_policy.de.html";
    std::filesystem::create_directories(page.parent_path());
    std::ofstream(page) << "<!DOCTYPE html>";
    std::ofstream(folder / "notes.txt") << "text";
    std::filesystem::create_directories(folder / "folder.html");

    for (const std::filesystem::path& refused : {std::filesystem::path("privacy_policy.de.html"), folder / "notes.txt",
                                                 folder / "missing.html", folder / "folder.html"}) {
        SCOPED_TRACE(refused.string());
        EXPECT_FALSE(Engine::Platform::OpenPage(refused));
    }
    EXPECT_TRUE(platform->Calls().empty());
    EXPECT_TRUE(Engine::Platform::OpenPage(page));
    const std::string address = Engine::Platform::FileAddress(page);
    EXPECT_EQ(address.rfind("file:///", 0), 0u);
    EXPECT_NE(address.find("/my%20documents/privacy_policy.de.html"), std::string::npos) << address;
    using Call = Engine::HeadlessPlatform::Call;
    EXPECT_EQ(platform->Calls(), (std::vector<Call>{{"OpenUrl", {address}}}));
    EXPECT_FALSE(Engine::Platform::IsOpenableUrl(address)) << "a text's link still cannot open a file";
}
