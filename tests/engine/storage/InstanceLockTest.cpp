/*
 * Checks that a lock file has one holder at a time, first between objects in this process, then
 * against a forked child that is killed while holding it.
 */
#include "engine/storage/InstanceLock.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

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

}  // namespace
