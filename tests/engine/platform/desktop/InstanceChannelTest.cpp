// The channel a second start of the game hands its request through: a message reaches
// the running program's main thread whole, and nothing is heard when nobody listens, a
// message is too long, or the socket is gone.
#include "engine/platform/desktop/InstanceChannel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/TempFolder.h"
#include "engine/time/MainThreadDispatcher.h"

namespace {

namespace fs = std::filesystem;
using Engine::InstanceChannel;

class InstanceChannelTest : public ::testing::Test {
protected:
    // Lets the listener's posts arrive, as frames of the main thread would.
    std::vector<std::string> Received(std::size_t expected) {
        for (int i = 0; i < 200 && heard.size() < expected; ++i) {
            dispatcher->RunPending();
            if (heard.size() < expected) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return heard;
    }
    InstanceChannel::Handler Recorder() {
        return [this](const std::string& message) { heard.push_back(message); };
    }

    Tests::TempFolder temp;
    std::shared_ptr<Engine::MainThreadDispatcher> dispatcher = std::make_shared<Engine::MainThreadDispatcher>();
    std::vector<std::string> heard;
};

TEST_F(InstanceChannelTest, AMessageReachesTheMainThreadWholeAndTheSenderHearsTheReceipt) {
    const fs::path socket = temp / "game.sock";
    std::ofstream(socket) << "left by a game that was killed";
    {
        InstanceChannel channel(socket, dispatcher, Recorder());
        ASSERT_TRUE(channel.Listening()) << "the stale file was not replaced";
        EXPECT_TRUE(heard.empty());
        const std::string play = "play\n/home/p/My puzzle\n(2).quenda";
        EXPECT_TRUE(InstanceChannel::Send(socket, play));
        EXPECT_TRUE(InstanceChannel::Send(socket, "raise"));
        EXPECT_EQ(Received(2), (std::vector<std::string>{play, "raise"}));
        // The largest message there may be goes through; one byte more is refused by both sides.
        EXPECT_TRUE(InstanceChannel::Send(socket, std::string(InstanceChannel::MaxMessageBytes, 'x')));
        EXPECT_FALSE(InstanceChannel::Send(socket, std::string(InstanceChannel::MaxMessageBytes + 1, 'x')));
        EXPECT_EQ(Received(3).size(), 3u);
    }
    EXPECT_FALSE(fs::exists(socket)) << "the socket outlived its channel";
    EXPECT_FALSE(InstanceChannel::Send(socket, "raise")) << "nobody listens any more";
    dispatcher->RunPending();
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(InstanceChannelTest, EachDataFolderHasItsOwnSocketInTheRuntimeFolder) {
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    const std::string previous = saved ? saved : "";
    ::setenv("XDG_RUNTIME_DIR", temp.Path().c_str(), 1);
    const auto a = InstanceChannel::SocketPath("game", temp / "a");
    const auto b = InstanceChannel::SocketPath("game", temp / "b");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->parent_path(), temp.Path());
    EXPECT_NE(*a, *b);
    EXPECT_EQ(InstanceChannel::SocketPath("game", temp / "x/../a"), a) << "one folder, two spellings";
    ::setenv("XDG_RUNTIME_DIR", (temp.Path() / std::string(120, 'r')).c_str(), 1);
    EXPECT_FALSE(InstanceChannel::SocketPath("game", temp / "a")) << "a runtime folder that does not exist";
    ::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_FALSE(InstanceChannel::SocketPath("game", temp / "a"));
    if (saved) ::setenv("XDG_RUNTIME_DIR", previous.c_str(), 1);
}

}  // namespace
