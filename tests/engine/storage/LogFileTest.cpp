#include "engine/storage/LogFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/storage/StorageException.h"
#include "engine/storage/TempFolder.h"
#include "engine/support/FileText.h"

namespace {

namespace fs = std::filesystem;

using Tests::ReadFile;

TEST(LogFile, ReceivesLogLinesWhileAlive) {
    Tests::TempFolder temp;
    fs::path path = temp / "quenda.log";
    Engine::Log::SetStderrEnabled(false);
    {
        Engine::LogFile file(path);
        Engine::Log::Warning("Cannot vacuum. Exception: {0}", "busy");
    }
    // The object is gone by now, so this line must not reach the file.
    Engine::Log::Information("after the file closed");
    Engine::Log::SetStderrEnabled(true);
    std::string text = ReadFile(path);
    EXPECT_NE(text.find("[Warning] Cannot vacuum. Exception: busy\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("after the file closed"), std::string::npos) << text;
    // Lines start with a UTC time stamp such as 2026-12-23T06:45:01.123Z.
    ASSERT_GE(text.size(), 25u);
    // In 2026-12-23T06:45:01.123Z the first dash is at index 4, the T at 10 and the Z at 23.
    EXPECT_EQ(text[4], '-');
    EXPECT_EQ(text[10], 'T');
    EXPECT_EQ(text[23], 'Z');
}

TEST(LogFile, AppendsAcrossRunsAndRotatesWhenFull) {
    Tests::TempFolder temp;
    fs::path path = temp / "quenda.log";
    {
        Engine::LogFile file(path, 200);
        file.Append(Engine::LogLevel::Error, "first run");
    }
    {
        Engine::LogFile file(path, 200);
        file.Append(Engine::LogLevel::Error, "second run");
        // Checked before the filler lines, since those push the first run out of the current file.
        EXPECT_NE(ReadFile(path).find("first run"), std::string::npos);
        // Each line has a 24-character time stamp and 13 characters of message, so ten lines
        // exceed 370 bytes and must overflow the limit of 200.
        for (int i = 0; i < 10; ++i) file.Append(Engine::LogLevel::Information, "filler line " + std::to_string(i));
    }
    fs::path old = temp / "quenda.log.1";
    ASSERT_TRUE(fs::exists(old));
    EXPECT_LE(fs::file_size(path), 200u);
    EXPECT_NE(ReadFile(path).find("filler line 9"), std::string::npos);
    EXPECT_EQ(ReadFile(path).find("first run"), std::string::npos);
}

// Other threads (platform callbacks) may log while the file is closed at shut-down: their
// lines land in the file or nowhere, never in freed memory (the sanitizer run checks).
TEST(LogFile, ClosingWhileOtherThreadsLogIsSafe) {
    Tests::TempFolder temp;
    Engine::Log::SetStderrEnabled(false);
    std::atomic<bool> stop{false};
    std::atomic<long> written{0};
    std::thread writer([&] {
        while (!stop.load()) {
            Engine::Log::Information("from another thread");
            ++written;
        }
    });
    for (int i = 0; i < 200; ++i) {
        auto file = std::make_unique<Engine::LogFile>(temp / "quenda.log", 64 * 1024);
        // The last file stays open until the writer has surely reached it.
        if (i == 199) {
            // The count rises after a log call returns, so the first increase may belong to a call
            // begun before this file opened. Waiting for three leaves calls that began while it
            // was open.
            const long before = written.load();
            while (written.load() < before + 3) std::this_thread::yield();
        }
        // Closes the file while the writer is still logging, which is the overlap under test.
        file.reset();
    }
    stop.store(true);
    // The writer must have ended before stderr is turned on again, or its lines would be printed.
    writer.join();
    Engine::Log::SetStderrEnabled(true);
    EXPECT_NE(ReadFile(temp / "quenda.log").find("[Information] from another thread\n"), std::string::npos);
}

TEST(LogFile, UnopenableFileIsStorageError) {
    Tests::TempFolder temp;
    EXPECT_THROW(Engine::LogFile file(temp / "missing/quenda.log"), Engine::StorageException);
}

// A FIFO in its place held the start for good; a link made the game append to its target.
TEST(LogFile, AFifoOrALinkInItsPlaceIsRefusedWithoutWaitingOrWritingThrough) {
    Tests::TempFolder temp;
    const auto log = temp / "quenda.log";
    const auto victim = temp / "other-file";
    struct Case {
        const char* name;
        std::function<void()> plant;
        const char* reason;
    };
    const std::vector<Case> cases{
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(log.c_str(), 0644), 0); }, "it is not a regular file"},
        {"a link", [&] { std::filesystem::create_symlink(victim, log); }, "it is a symbolic link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(log);
        std::ofstream(victim) << "kept";
        c.plant();
        try {
            Engine::LogFile file(log);
            ADD_FAILURE() << "opened";
        } catch (const Engine::StorageException& e) {
            EXPECT_EQ(e.Reason(), c.reason);
        }
        EXPECT_EQ(ReadFile(victim), "kept");
    }
}

}  // namespace
