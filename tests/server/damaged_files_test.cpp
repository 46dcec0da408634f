// A real server meets damaged files in its folder: it names each, goes on with what it can, and stops only
// where going on would lose accounts.
#include <fmt/core.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "protocol/content_file.h"
#include "server/session.h"
#include "server_support/server_process.h"
#include "server_support/wire_client.h"

namespace server {
namespace {

using server_support::ChildProcess;
using server_support::ServerProcess;
using server_support::WireClient;

void WriteFile(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string Nested(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "{\"a\":";
  text += "1";
  text += std::string(depth, '}');
  return text;
}

class DamagedFiles : public testing::Test {
 protected:
  Session GuestOf(const ServerProcess& process, const std::string& device = "device-1") {
    const auto client = std::make_shared<WireClient>(process.Url());
    Session session{[client](const protocol::Request& request) { return client->Call(request); }};
    session.LogInAsGuest(device);
    return session;
  }

  server_support::TempFolder folder;
  std::string settingsPath = folder.Path() + "/settings.json";
};

TEST_F(DamagedFiles, SettingsNestedTooDeepAreNamedAndTheDefaultsServe) {
  WriteFile(settingsPath, Nested(50000));
  for (int start = 0; start < 2; ++start) {
    ServerProcess process(folder.Path());
    const Session guest = GuestOf(process);
    EXPECT_TRUE(guest.Call("GetOnlineSettings").contains("todayRewards"));
    EXPECT_NE(process.Output().find("settings.json: it nests deeper than 32 levels"), std::string::npos)
        << process.Output();
  }

  // Written while the server runs, it is met at the next call.
  WriteFile(settingsPath, R"({"rooms": [{}, {}, {"requiredLevel": 1}]})");
  ServerProcess process(folder.Path());
  const Session guest = GuestOf(process);
  EXPECT_EQ(guest.Call("GetOnlineSettings").at("rooms").at(2).at("requiredLevel"), 1);
  WriteFile(settingsPath, std::string(100000, '[') + std::string(100000, ']'));
  std::filesystem::last_write_time(settingsPath,
                                   std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
  EXPECT_EQ(guest.Call("GetOnlineSettings").at("rooms").at(2).at("requiredLevel"), 1);
  EXPECT_EQ(GuestOf(process, "device-2").Balance(), guest.Balance());
}

TEST_F(DamagedFiles, EachMissingKeyThatGamesWaitForIsNamedAtLoad) {
  WriteFile(settingsPath, R"({"todayRewards": null, "dailyLoginRewards": null})");
  ServerProcess process(folder.Path());
  for (const char* key : {"todayRewards", "dailyLoginRewards"}) {
    EXPECT_NE(process.Output().find(fmt::format("\"{}\" is missing, and every game waits for it", key)),
              std::string::npos)
        << process.Output();
  }
  // The document is served as the operator made it.
  const Json settings = GuestOf(process).Call("GetOnlineSettings");
  EXPECT_FALSE(settings.contains("todayRewards"));
  EXPECT_FALSE(settings.contains("dailyLoginRewards"));
}

TEST_F(DamagedFiles, AnEmptyOrDamagedStoreStopsTheServerWhileNoneBeginsOne) {
  const std::string store = folder.Path() + "/server.db";
  for (const auto& [bytes, reason] : {std::pair<std::string, std::string>{"", "it is empty"},
                                      {std::string(4096, 'x'), "file is not a database"}}) {
    WriteFile(store, bytes);
    ChildProcess server({"plumvale-server", "--listen", "127.0.0.1:0", "--data-dir", folder.Path()});
    const std::string said = server.ReadUntil("");
    EXPECT_NE(said.find("Cannot open " + store + ": " + reason), std::string::npos) << said;
    // A server that started anyway is stopped, and fails the test.
    EXPECT_EQ(said.find("Cannot open") == std::string::npos ? server.End(SIGTERM) : server.Finish(), 1);
    EXPECT_EQ(server.Output().find("http://"), std::string::npos) << server.Output();
    EXPECT_EQ(std::filesystem::file_size(store), bytes.size());
  }
  std::filesystem::remove(store);
  {
    ServerProcess fresh(folder.Path());
    EXPECT_TRUE(GuestOf(fresh).LogInAsGuest("device-2")) << "a folder without a store begins a new one";
  }
  ServerProcess again(folder.Path());
  EXPECT_FALSE(GuestOf(again).LogInAsGuest("device-2")) << "and keeps it";
}

TEST_F(DamagedFiles, AServerKilledWhileItBeginsItsFirstStoreBeginsItAgain) {
  // The moments spread over the first start, from before the store is made to after it serves.
  constexpr int kKills = 24, kLatestKillMicroseconds = 40000;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE(kill);
    const server_support::TempFolder data;
    {
      ChildProcess first({"plumvale-server", "--listen", "127.0.0.1:0", "--data-dir", data.Path()});
      usleep(kill * kLatestKillMicroseconds / kKills);
      first.End(SIGKILL);
    }
    ServerProcess next(data.Path());
    EXPECT_TRUE(GuestOf(next).LogInAsGuest("device-2")) << next.Output();
  }
}

TEST_F(DamagedFiles, ADamagedEventContentIsNamedAtStartAndNotServed) {
  // The defaults' folder may be a link, so the shipped contents' folder is found from the path as written.
  const std::filesystem::path events =
      std::filesystem::path(server_support::DefaultsDir()).lexically_normal().parent_path() / "events";
  const std::string shipped = events / "DevazerivEvuve.content";
  std::ifstream file(shipped, std::ios::binary);
  const std::string good{std::istreambuf_iterator<char>(file), {}};
  ASSERT_FALSE(good.empty()) << shipped;
  const std::string content = folder.Path() + "/events/DevazerivEvuve.content";
  const auto served = [&](const ServerProcess& process) {
    return GuestOf(process).Call("GetEventContent", {{"name", "DevazerivEvuve"}}).at("digest");
  };

  // A byte too few, and the cocktail's content under the clicker's name.
  std::ifstream other(events / "DiradUzar.content", std::ios::binary);
  for (const auto& [bytes, reason] :
       {std::pair<std::string, std::string>{good.substr(0, good.size() - 1), "is damaged"},
        {std::string{std::istreambuf_iterator<char>(other), {}}, "names another event or kind"}}) {
    WriteFile(content, bytes);
    ServerProcess process(folder.Path());
    EXPECT_NE(process.Output().find(content + " " + reason + ", so it is not served."), std::string::npos)
        << process.Output();
    EXPECT_EQ(served(process), protocol::Sha256Hex(good));
  }

  // A good one passes the same checks.
  WriteFile(content, good);
  ServerProcess process(folder.Path());
  EXPECT_EQ(process.Output().find("not served"), std::string::npos) << process.Output();
  EXPECT_EQ(served(process), protocol::Sha256Hex(good));
}

}  // namespace
}  // namespace server
