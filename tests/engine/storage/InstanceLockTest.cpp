#include "engine/storage/InstanceLock.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "engine/storage/TempFolder.h"

namespace {

TEST(InstanceLock, OneHolderPerFolderAndNoStaleLockAfterAKill) {
    Tests::TempFolder temp;
    const auto file = temp / "quenda.lock";
    {
        std::optional<Engine::InstanceLock> first(std::in_place, file);
        ASSERT_TRUE(first->Held());
        // Refused even within one process, so the lock belongs to the object, not to the process.
        EXPECT_FALSE(Engine::InstanceLock(file).Held());
        first.reset();
        EXPECT_TRUE(Engine::InstanceLock(file).Held());
    }

    // A holder killed with SIGKILL: the system drops its lock.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Engine::InstanceLock held(file);
        const char byte = held.Held() ? 'y' : 'n';
        (void)!::write(ready[1], &byte, 1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    // Blocks until the child has tried the lock, so the next attempt cannot run ahead of it.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    EXPECT_EQ(byte, 'y');
    EXPECT_FALSE(Engine::InstanceLock(file).Held());
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_TRUE(Engine::InstanceLock(file).Held());
}

// Deleting the lock file, or planting something else in its place, let a second game start
// on the same folder while the first still ran.
TEST(InstanceLock, TheLockHoldsWhateverBecomesOfTheLockFile) {
    Tests::TempFolder temp;
    const auto file = temp / "quenda.lock";
    const auto victim = temp / "other-file";
    struct Case {
        const char* name;
        std::function<void()> replace;
    };
    const std::vector<Case> cases{
        {"deleted", [&] { std::filesystem::remove(file); }},
        {"a link", [&] { std::filesystem::create_symlink(victim, file); }},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::InstanceLock first(file);
        ASSERT_TRUE(first.Held());
        std::filesystem::remove(file);
        c.replace();
        EXPECT_FALSE(Engine::InstanceLock(file).Held());
        EXPECT_FALSE(std::filesystem::exists(victim)) << "nothing made through the link";
    }
    std::filesystem::remove(file);
    EXPECT_TRUE(Engine::InstanceLock(file).Held());
}

}  // namespace
