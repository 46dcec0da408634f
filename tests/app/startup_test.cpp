// What the real program says when it cannot start.
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "engine/system/files.h"
#include "server_support/child_process.h"
#include "server_support/temp_folder.h"

namespace {

using server_support::ChildProcess;
using Words = std::vector<std::string>;

// Each test gets a new fixture, so a file that one test plants is never seen by another. Within
// one test the folder stays the same between starts, which the cases about damaged files and about
// a second game rely on.
class Startup : public testing::Test {
 protected:
  // The data folder is read at each call, so a test that assigns `dataFolder` sends the next game
  // there.
  ChildProcess Start(const Words& flags) const {
    Words command = {"plumvale", "--data-dir", dataFolder};
    command.insert(command.end(), flags.begin(), flags.end());
    // Two small blocks that SDL allocated for itself are left at exit.
    return ChildProcess(command,
                        {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
  }

  // A refusal is the program's name, the reason, exit code 1 and a single line of output. The
  // process is taken as an rvalue, so a caller hands over a game that it does not need afterwards.
  static void ExpectRefusal(ChildProcess&& game, const std::string& reason) {
    EXPECT_THAT(game.ReadUntil(""),
                testing::AllOf(testing::StartsWith("plumvale: "), testing::HasSubstr(reason)));
    // HasFailure covers the whole test so far, so after one failed case in a loop the later cases
    // stop here too.
    if (HasFailure()) return;  // It may be running, and would never finish.
    EXPECT_EQ(game.Finish(), 1);
    // Counted after the game has ended, so that a line printed on the way out is counted as well.
    EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
  }

  server_support::TempFolder folder;
  // Must stay below `folder`: members are initialised in the order of declaration, and this one
  // asks the folder for its path.
  std::string dataFolder = folder.Path();
};

// A flag without its value is answered with the flag's name, and a malformed value with an example
// of a good one. "1280x720xbig" begins with a valid size, so reading just the first two numbers
// would wrongly accept it.
TEST_F(Startup, NamesABadFlag) {
  const std::pair<Words, std::string> cases[] = {
      {{"--colour"}, "--colour"},
      {{"--window"}, "--window"},
      {{"--window", "large"}, "such as 1280x720"},
      {{"--window", "1280x720xbig"}, "such as 1280x720"},
      {{"--server", "example.org:8750"}, "such as http://"},
      {{"--server", "http://"}, "such as http://"},
      {{"--server", "http://example.org:port"}, "such as http://"},
  };
  for (const auto& [flags, reason] : cases) ExpectRefusal(Start(flags), reason);
}

TEST_F(Startup, NamesTheMistakeInTheConfiguration) {
  const std::pair<std::string, std::string> cases[] = {
      {"{\n\"backend\": }", "config.json: parse error at line 2"},
      {"[]", "config.json: the document must be of type object"},
      {R"({"backend": {"preveiw": true}})", "config.json: unknown key /backend/preveiw"},
      {R"({"backend": {"preview": "yes"}})", "config.json: /backend/preview must be of type boolean"},
      {R"({"backend": )" + std::string(50000, '[') + std::string(50000, ']') + "}",
       "config.json: it nests deeper than 32 levels"},
  };
  for (const auto& [text, reason] : cases) {
    engine::Files::Write(dataFolder + "/config.json", text);
    ExpectRefusal(Start({}), reason);
    // The log keeps the reason too. The reasons all differ, so a line left by an earlier case
    // cannot satisfy a later one.
    EXPECT_THAT(engine::Files::Read(dataFolder + "/log.txt").value_or(""), testing::HasSubstr(reason));
  }
  // The file has to go first, because a folder cannot be made under a name that a file holds. The
  // path then exists but cannot be read as a file.
  std::filesystem::remove(dataFolder + "/config.json");
  std::filesystem::create_directory(dataFolder + "/config.json");
  ExpectRefusal(Start({}), "config.json: the file cannot be read");
}

TEST_F(Startup, NamesADataFolderThatItCannotWrite) {
  engine::Files::Write(dataFolder + "/file", "");
  // Permissions would not stop root: one folder cannot be made, and the other takes no files from anyone.
  for (const std::string& path : {folder.Path() + "/file/data", std::string("/proc/self")}) {
    dataFolder = path;
    ExpectRefusal(Start({}), "cannot write to the data folder " + path);
  }
}

TEST_F(Startup, SetsADamagedDatabaseAsideAndBeginsANewGame) {
  const std::string damaged(4096, 'x');
  engine::Files::Write(dataFolder + "/server.db", damaged);
  ChildProcess game = Start({});
  // Waiting for the window shows that the game got past the database before it is told to end.
  game.ReadUntil("The window is open.");
  EXPECT_EQ(game.End(SIGTERM), 0) << game.Output();
  EXPECT_THAT(engine::Files::Read(dataFolder + "/log.txt").value_or(""),
              testing::HasSubstr("server.db could not be read (file is not a database). It was kept as"));
  const auto names = engine::Files::List(dataFolder);
  // The end of the name is not known here, so the copy is found by its prefix.
  const auto aside = std::ranges::find_if(
      names, [](const std::string& name) { return name.starts_with("server.db.damaged-"); });
  // Asserted, because the next line dereferences the iterator.
  ASSERT_NE(aside, names.end());
  EXPECT_EQ(engine::Files::Read(dataFolder + "/" + *aside), damaged);
}

TEST_F(Startup, RefusesASecondGameAndLeavesTheFirstRunning) {
  ChildProcess first = Start({});
  // Without this wait the second game could take the folder first, and the wrong one would be
  // refused.
  first.ReadUntil("The window is open.");
  ExpectRefusal(Start({}), "another game is already using the data folder " + dataFolder);
  EXPECT_EQ(first.End(SIGTERM), 0) << first.Output();
}

TEST_F(Startup, SaysThatThereIsNoDisplay) {
  // Start is not used here, since it sets the dummy video driver, with which no display is needed.
  // `env -u` takes the variables out of the child's environment.
  const std::string program = engine::Files::Asset("../../bin/plumvale");
  ExpectRefusal(ChildProcess({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER",
                              program, "--data-dir", dataFolder}),
                "there is no display");
}

}  // namespace
