/*
 * Checks what outlives a process or reaches the system: stored preferences, the log file and focus
 * events. Preferences set during a frame are committed together when it ends, and the tests look
 * at that from a relaunch, from a second thread with its own database connection and from a child
 * process that is killed while it writes.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "engine/system/files.h"
#include "engine/system/log.h"
#include "engine/system/prefs.h"
#include "server_support/temp_folder.h"
#include "support/game_test.h"

namespace {

using engine::Files;
using engine::Prefs;

using System = GameTest;

TEST_F(System, PreferencesKeepTheirKindsAcrossARelaunch) {
  LoadScene("");
  Prefs::SetString("wiped", "x");
  // The frame's end stores the key, so DeleteAll has to remove it from the disk and not just from
  // memory.
  Step();
  Prefs::DeleteAll();
  Prefs::SetInt("whole", -7);
  Prefs::SetFloat("real", 2);
  Prefs::SetString("text", "12");
  driver->Relaunch();
  EXPECT_FALSE(Prefs::HasKey("wiped"));
  EXPECT_EQ(Prefs::GetInt("whole"), -7);
  EXPECT_EQ(Prefs::GetFloat("real"), 2);
  EXPECT_EQ(Prefs::GetString("text"), "12");
  // Text is not converted to a number: although it reads 12, the default is returned.
  EXPECT_EQ(Prefs::GetInt("text", 5), 5);
}

TEST_F(System, AWaitForAFramesPreferencesEndsOnceTheyAreOnDisk) {
  LoadScene("");
  Prefs::SetString("owed", "round");
  // The batch is taken before the step, as it has to name the frame that holds the write above.
  const std::uint64_t batch = Prefs::Batch();
  std::atomic<bool> saved = false;
  std::thread waiter([&] {
    Prefs::AwaitSaved(batch);
    SQLite::Database database(Files::Data("prefs.db"));
    saved = database.execAndGet("SELECT count(*) FROM prefs WHERE key = 'owed'").getInt() == 1;
  });
  // The pause gives the thread time to return too early, which it must not do before the step
  // commits.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(saved) << "the wait ended before the frame was committed";
  Step();
  waiter.join();
  EXPECT_TRUE(saved);
  // A frame that changed nothing is saved as soon as it ends.
  const std::uint64_t empty = Prefs::Batch();
  Step();
  Prefs::AwaitSaved(empty);
}

TEST_F(System, DamagedPreferencesAreSetAside) {
  LoadScene("");
  const std::string path = Files::Data("prefs.db");
  // Quitting first ends the game's use of the database, so nothing it still had to write can
  // replace the damage.
  driver->Quit();
  Files::Write(path, std::string(5000, 'x'));
  driver->Relaunch();
  // A second relaunch shows that the new database is really stored, not just held in memory.
  Prefs::SetInt("kept", 1);
  driver->Relaunch();
  EXPECT_EQ(Prefs::GetInt("kept"), 1);
  EXPECT_TRUE(Files::Exists(path + ".damaged"));
  EXPECT_NE(Files::Read(Files::Data("log.txt"))->find("set aside"), std::string::npos);
}

TEST_F(System, AKillLeavesOnlyWholeFramesOfPreferences) {
  const server_support::TempFolder folder;
  const engine::RuntimeSettings settings{.dataFolder = folder.Path()};
  for (int round = 1; round <= 5; ++round) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t child = fork();
    if (child == 0) {
      engine::Runtime runtime(settings);
      for (int frame = 1;; ++frame) {
        // The three keys get the same number in each frame, so a difference between them after the
        // kill would show that a frame was saved in part.
        for (const char* key : {"a", "b", "c"}) Prefs::SetInt(key, frame);
        runtime.Step(0);
        usleep(100);
        // Closing the last writing end is the signal to the parent. In round 3 it comes after 300
        // frames, and the child goes on writing until it is killed.
        if (frame == 100 * round) close(started[1]);
      }
    }
    // The parent's copy of the writing end must be closed first, or the read would never see the
    // end of the pipe. The read returns 0 and stores nothing, so the spent descriptor can serve as
    // its buffer.
    close(started[1]);
    EXPECT_EQ(read(started[0], started + 1, 1), 0);
    close(started[0]);
    kill(child, SIGKILL);
    // The child must be gone before the parent opens the same folder.
    waitpid(child, nullptr, 0);
    const engine::Runtime runtime(settings);
    EXPECT_EQ(Prefs::GetInt("a"), Prefs::GetInt("c"));
    EXPECT_FALSE(Files::Exists(Files::Data("prefs.db.damaged")));
  }
}

TEST_F(System, TheLogIsCappedAndItsTagsBecomeColours) {
  LoadScene("");
  for (int line = 0; line < 3000; ++line) engine::Log::Info(std::string(1000, 'x'));
  // The loop logs about 3 MB, so the file has to be cut on the way.
  EXPECT_LT(std::filesystem::file_size(Files::Data("log.txt")), 1'100'000U);
  // With colours on, each closing tag resets only its own attribute, and a lone bracket stays.
  // With them off, the tags just disappear.
  EXPECT_EQ(engine::Log::ForTerminal("<color=red><b>a</b></color> < b", true),
            "\033[31m\033[1ma\033[22m\033[39m < b");
  EXPECT_EQ(engine::Log::ForTerminal("<color=teal><b>a</b></color>", false), "a");
}

TEST_F(System, MinimisingAlternatesLossAndGain) {
  LoadScene("");
  std::string trace;
  engine::Application::OnFocus.Subscribe(&*driver,
                                         [&](bool focused) { trace += focused ? "gain " : "loss "; });
  // Only a change raises the event: the first false and both repeats are silent, which leaves one
  // loss and one gain.
  for (const bool minimised : {false, true, true, false, false}) driver->GetRuntime().SetMinimised(minimised);
  EXPECT_EQ(trace, "loss gain ");
}

}  // namespace
