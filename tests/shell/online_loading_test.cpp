// The online loading screen's two download paths, against an HTTP server on loopback.
#include <algorithm>
#include <fstream>

#include "engine/menus/menu_manager.h"
#include "engine/system/log.h"
#include "engine/system/services.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/content/content.h"
#include "server_support/temp_folder.h"
#include "shell/launch/loading_online_manager.h"
#include "store/offers/dynamic_offers.h"
#include "support/game_test.h"
#include "support/local_http_server.h"
#include "support/recorded_analytics.h"

namespace {

using Bundle = LoadingOnlineManager::RequiredAssetBundle;

constexpr auto kCatalog = "/content/catalog.json";

// Brings a player to the lobby in a game whose content catalogue address points at the loopback
// server. Each test then serves files, runs one download path on the loading screen and reads the
// outcome from the open menu, the server's request counts, the log and the bundles handed over.
class OnlineLoading : public GameTest {
 protected:
  void SetUp() override {
    // The stream is a temporary, so the file is closed and complete at the end of the statement,
    // before the launch reads it.
    std::ofstream(folder.Path() + "/config.json")
        << R"({"content": {"catalog": ")" << http.Url(kCatalog) << R"("}})";
    Launch({.dataFolder = folder.Path()});
    Play("include steps/to-lobby.play");
    // Recording starts after the login, because the login passes the loading screen too and
    // reports a completion of its own.
    analytics = &RecordedAnalytics::Install();
    engine::Log::OnMessage().Subscribe(&scope,
                                       [this](const engine::LogEntry& entry) { log.push_back(entry.text); });
  }

  /// A new player has no offers yet; at the next login they have the server's.
  void ComeBack() {
    Play("relaunch\nuntil #Lobby_MENU 30\nwait 2\ninclude steps/close-offers.play");
    // Installed again once the second login is over, so that its completion is not counted either.
    analytics = &RecordedAnalytics::Install();
  }

  static LoadingOnlineManager& Loading() { return *LoadingOnlineManager::Instance; }
  static bool IsOpen(std::string_view id) { return ui::MenuManager::Instance->IsOpen(id); }
  static const ui::Text& Status() { return Get<ui::Text>("loadingTXT"); }
  static float Bar() { return Get<ui::Image>("loadingBar").FillAmount(); }

  /// Opens the loading screen, runs the path on it and waits for the lobby or the failure dialog; `shot`
  /// names a picture of the screen a few frames in.
  void RunOnLoadingScreen(engine::Sequence path, const std::string& shot = {}) {
    // The screen has to be open before the path runs on it, as the tests judge the run by the menu
    // that follows.
    ui::MenuManager::Instance->OpenMenu("Loading_MENU");
    if (!shot.empty()) Wait(1);
    Loading().Run(std::move(path));
    if (!shot.empty()) {
      for (int frame = 0; frame < 3; ++frame) Step();
      SaveShot(shot);
    }
    // A failed ASSERT leaves this helper only; the calling test goes on with its own checks.
    ASSERT_TRUE(driver->WaitFor([] { return IsOpen("Lobby_MENU") || IsOpen("okPopup"); }));
  }
  /// A bundle that notes its name and bytes when it is handed over.
  Bundle Noted(const std::string& shortCode, std::uint32_t version = 1) {
    // The callback belongs to the scope object and appends to the finished text, for example
    // "A:alpha ", so that text shows which bundles were handed over, with what bytes and in which
    // order.
    return {shortCode, version, {&scope, [this, shortCode](const platform::AssetBundle& bundle) {
                                   finished += shortCode + ":" + bundle.bytes + " ";
                                 }}};
  }
  // Taking the lines also removes them from the recorder, so each call counts the completions
  // since the previous one.
  long Completions() {
    const RecordedAnalytics::Lines lines = analytics->Take();
    return std::ranges::count_if(
        lines, [](const std::string& line) { return line.find("LoadingCompleted") != std::string::npos; });
  }
  // Looks for a part of a message in everything logged since the list was last cleared.
  bool Logged(std::string_view text) const {
    return std::ranges::any_of(log, [text](const std::string& line) { return line.find(text) != line.npos; });
  }

  server_support::TempFolder folder;
  LocalHttpServer http;
  // Not owned here; it is set by SetUp and replaced by ComeBack.
  RecordedAnalytics* analytics = nullptr;
  std::vector<std::string> log;
  std::string finished;
  /// Owns what writes into the fields above, and goes before them.
  engine::Object scope;
};

using LiveLoading = GameTest;

TEST_F(LiveLoading, ALoginPassesThroughTheScreenOnceWithAnEmptyBar) {
  Launch();
  Play("include steps/agree.play\nuntil #guestBTN");
  // Installed on the login screen, so the completion reported by this login is the one counted.
  RecordedAnalytics& analytics = RecordedAnalytics::Install();
  Play("tap #guestBTN\nuntil #Lobby_MENU 30\nwait 2");
  const RecordedAnalytics::Lines lines = analytics.Take();
  EXPECT_EQ(std::ranges::count_if(
                lines, [](const std::string& line) { return line.find("LoadingCompleted") != line.npos; }),
            1);
  // The login leaves the bar empty and the first status text in place, unlike the download paths
  // below, which fill the bar.
  EXPECT_FLOAT_EQ(Get<ui::Image>("loadingBar").FillAmount(), 0);
  EXPECT_EQ(Get<ui::Text>("loadingTXT").Label(), "Fetching URLs...");
}

TEST_F(OnlineLoading, BundlesArriveInOrderEvenAfterFourFailedAttempts) {
  http.Serve("/bundles/a", "alpha");
  // The last argument is the number of requests that fail before the file is served, so the fifth
  // attempt is the one that succeeds.
  http.Serve("/bundles/b", "beta", 4);
  http.Serve("/bundles/c", "gamma");
  // C has no callback. It is still downloaded and logged, but leaves no trace in the finished
  // text.
  Loading().bundlesToDownload = {Noted("A"), Noted("B"), {"C", 1, {}}};
  RunOnLoadingScreen(
      Loading().Downloading({http.Url("/bundles/a"), http.Url("/bundles/b"), http.Url("/bundles/c")}));

  EXPECT_TRUE(IsOpen("Lobby_MENU"));
  EXPECT_EQ(finished, "A:alpha B:beta ");
  // Four failures and one success; only the failing bundle is asked for again, so C needs a single
  // request.
  EXPECT_EQ(http.Requests("/bundles/b"), 5);
  EXPECT_EQ(http.Requests("/bundles/c"), 1);
  EXPECT_TRUE(Logged("Now Downloading Asset Bundle: B"));
  EXPECT_TRUE(Logged("Finished Downloading Asset Bundle: C"));
  // Attempts that are followed by another one are not logged as a failure of the bundle.
  EXPECT_FALSE(Logged("Failed to download"));
  EXPECT_EQ(Status().Label(), "Loading assets...");
  EXPECT_FLOAT_EQ(Bar(), 1);
  EXPECT_EQ(Completions(), 1);
}

TEST_F(OnlineLoading, AFifthFailureShowsTheDialogWhoseCloseStartsTheLoadingAgain) {
  http.Serve("/bundles/a", "alpha");
  // Five failures use up all attempts, one more than the case above survives.
  http.Serve("/bundles/b", "beta", 5);
  http.Serve("/bundles/c", "gamma");
  Loading().bundlesToDownload = {Noted("A"), Noted("B"), Noted("C")};
  RunOnLoadingScreen(
      Loading().Downloading({http.Url("/bundles/a"), http.Url("/bundles/b"), http.Url("/bundles/c")}),
      "online_loading_bundles");
  Wait(1);
  SaveShot("online_loading_failed");

  ASSERT_TRUE(IsOpen("okPopup"));
  EXPECT_EQ(Get<ui::Text>("okPUPTitleTXT").GetText(), "Loading Failed");
  EXPECT_EQ(http.Requests("/bundles/b"), 5);
  // The downloads run one after another, so those behind a failed one are never requested.
  EXPECT_EQ(http.Requests("/bundles/c"), 0);
  // Not even A is handed over, although it comes before the failed bundle: the callbacks wait
  // until the whole set has arrived.
  EXPECT_EQ(finished, "");
  EXPECT_TRUE(Logged("<color=red><b>Failed to download asset bundle: B</b></color>"));
  EXPECT_EQ(Status().GetText(), "...");
  EXPECT_TRUE(IsOpen("Loading_MENU"));
  // A failed run reports no completion. The one counted at the end belongs to the loading that
  // closing the dialog starts.
  EXPECT_EQ(Completions(), 0);

  Play("tap #okBTN\nuntil #Lobby_MENU");
  // The new loading takes the status and the bar back to where a login leaves them.
  EXPECT_EQ(Status().Label(), "Fetching URLs...");
  EXPECT_FLOAT_EQ(Bar(), 0);
  EXPECT_EQ(Completions(), 1);
}

TEST_F(OnlineLoading, AMissingOrEmptyUrlFailsBeforeAnyDownload) {
  http.Serve("/bundles/a", "alpha");
  // Two bundles are wanted both times: once the second address is empty, once the list is one
  // short.
  const std::vector<std::vector<std::string>> cases = {{http.Url("/bundles/a"), ""},
                                                       {http.Url("/bundles/a")}};
  for (const std::vector<std::string>& urls : cases) {
    // Without clearing, the message of the first round would satisfy the check in the second.
    log.clear();
    Loading().bundlesToDownload = {Noted("A"), Noted("B")};
    RunOnLoadingScreen(Loading().Downloading(urls));
    EXPECT_TRUE(IsOpen("okPopup"));
    EXPECT_TRUE(Logged("Failed to fetch all urls."));
    Play("tap #okBTN\nuntil #Lobby_MENU");
  }
  // The first address was valid in both rounds, so no request for it means that the whole list is
  // checked before the first download.
  EXPECT_EQ(http.Requests("/bundles/a"), 0);
  EXPECT_EQ(finished, "");
}

TEST_F(OnlineLoading, ABundleKeptAtItsVersionNeedsNoServerAndAnotherVersionDoes) {
  http.Serve("/bundles/a", "alpha");
  Loading().bundlesToDownload = {Noted("A", 1)};
  RunOnLoadingScreen(Loading().Downloading({http.Url("/bundles/a")}));
  // The server now has other bytes and fails five times, so a run that asked it would end in the
  // dialog. The second run reaches the lobby with the count still at 1.
  http.Serve("/bundles/a", "alpha 2", 5);
  RunOnLoadingScreen(Loading().Downloading({http.Url("/bundles/a")}));
  EXPECT_TRUE(IsOpen("Lobby_MENU"));
  EXPECT_EQ(http.Requests("/bundles/a"), 1);

  // Asking for version 2 makes the kept version 1 useless, and the server has to be asked.
  Loading().bundlesToDownload = {Noted("A", 2)};
  RunOnLoadingScreen(Loading().Downloading({http.Url("/bundles/a")}));
  EXPECT_TRUE(IsOpen("okPopup"));
  // One request from the first run and five failed attempts from the last one.
  EXPECT_EQ(http.Requests("/bundles/a"), 6);
  // The kept bundle is handed over with its old bytes in the second run, and nothing is handed
  // over in the third: an older version does not stand in for a failed one.
  EXPECT_EQ(finished, "A:alpha A:alpha ");
}

TEST_F(OnlineLoading, TheOffersArtArrivesByItsNamesAndEachOfferAssetIsApplied) {
  ComeBack();
  // The offers must be there before the run, since their bundle names are the keys that the
  // download asks for.
  ASSERT_EQ(DynamicOffers::Instance->GetBundleNames(),
            (std::vector<std::string>{"SingleOffer_Gift", "GroupOffer_Garden"}));
  // The gift's key holds the chest's art, so only the downloaded names can change the single offer's body.
  http.Serve(kCatalog, R"({"SingleOffer_Gift": ["SingleOffer_Chest.png", "Backdrop.png"],
                           "GroupOffer_Garden": ["SingleOffer_Chest.png"], "Unasked": ["Other.png"]})");
  http.Serve("/content/SingleOffer_Chest.png", "chest");
  http.Serve("/content/Backdrop.png", "backdrop");
  RunOnLoadingScreen(Loading().DownloadAddressableBundle());

  // An offer may open by itself over the lobby, so either menu counts as having arrived.
  EXPECT_TRUE(IsOpen("Lobby_MENU") || IsOpen("singleOfferPUP"));
  EXPECT_EQ(Get<ui::Image>("osBodyIMG").GetPicture(), engine::Picture::Named("items/chest_open"));
  // The picture is listed under both keys but fetched once, and a file under a key that no offer
  // names is not fetched at all.
  EXPECT_EQ(http.Requests("/content/SingleOffer_Chest.png"), 1);
  EXPECT_EQ(http.Requests("/content/Other.png"), 0);
  EXPECT_FALSE(Logged("Spawn Failed"));
  EXPECT_FALSE(Logged("AddressableException"));
  EXPECT_FLOAT_EQ(Bar(), 1);
  EXPECT_EQ(Completions(), 1);
}

TEST_F(OnlineLoading, AFailedContentLoadIsLoggedByItsKindAndStillMovesOn) {
  ComeBack();
  const std::string keys = "'SingleOffer_Gift, GroupOffer_Garden'";
  // A null catalogue means that none is served; the other field is the text that the log must
  // contain.
  struct Case {
    const char* catalog;
    std::string logged;
  };
  // In order: no catalogue, a catalogue without the wanted keys, keys with empty lists, a listed
  // file that the server lacks, and a name that leads out of the content folder.
  const Case cases[] = {
      {nullptr, "AddressableException! : Loading the content of " + keys + " failed. Unable to load '" +
                    http.Url(kCatalog) + "': HTTP status 404"},
      {R"({"Other": ["Other.png"]})", "[ Spawn Failed ] " + keys + " invalid!"},
      {R"({"SingleOffer_Gift": [], "GroupOffer_Garden": []})",
       "[ Spawn Failed ] address " + keys + " results.Count == 0!"},
      {R"({"SingleOffer_Gift": ["Absent.png"]})", "AddressableException! : Loading the content of " + keys +
                                                      " failed. Unable to load '" +
                                                      http.Url("/content/Absent.png") + "': HTTP status 404"},
      {R"({"SingleOffer_Gift": ["../config.json"]})",
       "AddressableException! : Loading the content of " + keys +
           " failed. The content catalogue's 'SingleOffer_Gift' "
           "names a file that cannot be fetched."},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.logged);
    // The server keeps what it was given, so the case without a catalogue has to come first.
    if (each.catalog) http.Serve(kCatalog, each.catalog);
    log.clear();
    RunOnLoadingScreen(Loading().DownloadAddressableBundle());
    EXPECT_TRUE(Logged(each.logged));
    // An unknown key is the one exception that does not cut the load short.
    EXPECT_EQ(Logged("AddressableException"), each.logged.starts_with("AddressableException"));
    // Unlike a failed bundle, failed content does not hold the player: the run completes once and
    // shows no dialog.
    EXPECT_EQ(Completions(), 1);
    EXPECT_FALSE(IsOpen("okPopup"));
  }
  // The name with the parent folder would lead to this path, so a count of 0 shows that it was
  // refused before any request.
  EXPECT_EQ(http.Requests("/config.json"), 0);
}

TEST_F(OnlineLoading, TheDownloadErrorIsTheWebRequestsOwnAndAReleasedLoadHoldsNothing) {
  platform::Content& content = engine::Services::Get<platform::Content>();
  // With an empty handler in place, the full message must still reach the log.
  content.SetExceptionHandler({});
  const std::shared_ptr<platform::ContentLoad> failed = content.LoadAssets({"SingleOffer_Gift"});
  ASSERT_TRUE(driver->WaitFor([&] { return failed->IsDone(); }));
  // The bare web error comes back, without the text about the address that the log line puts
  // around it.
  EXPECT_EQ(LoadingOnlineManager::GetDownloadError(*failed), "HTTP status 404");
  EXPECT_TRUE(Logged("Unable to load '" + http.Url(kCatalog) + "': HTTP status 404"));

  http.Serve(kCatalog, R"({"SingleOffer_Gift": ["Gift.png"]})");
  http.Serve("/content/Gift.png", "gift");
  // An unknown key beside a known one does not fail the load; the result holds what the known key
  // names.
  const std::shared_ptr<platform::ContentLoad> loaded = content.LoadAssets({"SingleOffer_Gift", "Unknown"});
  ASSERT_TRUE(driver->WaitFor([&] { return loaded->IsDone(); }));
  EXPECT_EQ(loaded->status, platform::ContentStatus::Succeeded);
  EXPECT_EQ(LoadingOnlineManager::GetDownloadError(*loaded), "");
  ASSERT_EQ(loaded->result.size(), 1u);
  // An asset is named after its file without the extension.
  EXPECT_EQ(loaded->result[0].name, "Gift");
  EXPECT_EQ(loaded->result[0].bytes, "gift");
  // Releasing empties the result even though the test still holds the pointer, so names and bytes
  // have to be read before this.
  content.Release(*loaded);
  EXPECT_TRUE(loaded->result.empty());
}

}  // namespace
