/*
 * Tests the barrier with real forked processes: that nobody passes a meeting before the others
 * have reached it, and that a process left alone gives up with a message.
 */
#include "support/processes.h"

#include <gmock/gmock.h>
#include <sys/mman.h>

#include <atomic>

namespace korva {
namespace {

TEST(Meeting, KeepsProcessesAbreast)
{
    constexpr int Processes = 3;
    constexpr int Rounds = 200;
    void* memory =
        mmap(nullptr, sizeof(std::atomic<int>[Processes]), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    // Shared memory, as the children's writes to ordinary variables would stay their own.
    auto* reached = new (memory) std::atomic<int>[Processes] {};
    const Meeting abreast(Processes);
    EXPECT_TRUE(inProcesses(Processes, [&](int process) {
        for (int round = 1; round <= Rounds; ++round) {
            reached[process] = round;
            abreast.attend();
            // Another process may already be in the next round, so only a lower number is an
            // error.
            for (int other = 0; other < Processes; ++other)
                if (reached[other] < round)
                    throw std::logic_error("Process " + std::to_string(other) + " was left behind.");
        }
    }));
    munmap(memory, sizeof(std::atomic<int>[Processes]));
}

TEST(Meeting, TheOneLeftWaitingFailsAndSaysSo)
{
    const Meeting meeting(2, std::chrono::seconds(1));
    testing::internal::CaptureStderr();
    // Process 1 returns without attending, so process 0 runs out of patience after one second.
    EXPECT_FALSE(inProcesses(2, [&](int process) {
        if (process == 0)
            meeting.attend();
    }));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("at meeting 1, to which 1 of 2 processes came"));
}

} // namespace
} // namespace korva
