/*
 * Plays a special room's search for a match, from the request to the paid round, on the game's own
 * screens against a fake game server. The fixture brings the game to the card selection screen
 * with coins to spend. Its helpers build on each other: TapPlay ends in the queue, Matched needs
 * that queue and ends in a started match, and ToCountdown runs both and then sends the round data.
 * Tests break or finish the search at one of these points and check the coins, the server's
 * counters and whether back works again. Later ones cover messages and the session token.
 */
#include "bingo/rooms/game_manager.h"
#include "bingo/round/round.h"
#include "bingo/selection/multiple_bingo_card_selection_menu.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/prefs.h"
#include "engine/system/services.h"
#include "multiplayer/fake_game_server.h"
#include "multiplayer/match_messages.h"
#include "multiplayer/nakama_gameplay_manager.h"
#include "multiplayer/nakama_manager.h"
#include "player/wallet/currency_manager.h"
#include "shell/foundations/storage.h"
#include "support/files_holding.h"
#include "support/game_test.h"

namespace {

// Goes out under op code 0, in the form that MatchMessageRoundDataInitialized reads.
constexpr const char* kRoundData = R"({"calls":[1,2,3],"neededBingos":4})";

/// The special room's screen in a signed-in game, on a game server that the test plays.
class SpecialRoom : public GameTest {
 protected:
  // The fake goes in before the screen opens, so the searches made there reach it. The coins are
  // granted before coinsBefore is read, so the grant never shows up as a difference in a test.
  void SetUp() override {
    Launch();
    Play("include steps/to-lobby.play");
    engine::Services::Provide<platform::gameserver::Client>(server);
    CurrencyManager::Instance->AddCoins(10000, {}, /*hidden=*/true);
    GameManager::Instance->SetCurrentRoom(GameManager::Instance->specialRoomsProperties.at(0), true);
    Menus().OpenMenu("MultipleBingoCardSelection_MENU");
    Wait(1);
    coinsBefore = Coins();
  }

  static ui::MenuManager& Menus() { return *ui::MenuManager::Instance; }
  static int Coins() { return CurrencyManager::Instance->Coins(); }
  static MultipleBingoCardSelectionMenu& Screen() { return *MultipleBingoCardSelectionMenu::Instance; }
  static bool PopupIs(std::string_view id) { return Menus().CurrentPopup() && Menus().IsOpen(id); }

  // Calls the screen directly instead of tapping, and returns once the queue popup is up. A failed
  // ASSERT in a helper returns from the helper only, so the test's next line still runs.
  void TapPlay() {
    Screen().RequestToJoinMatchmaking();
    ASSERT_TRUE(driver->WaitFor([&] { return PopupIs("matchmakingQueuePUP"); }, 5));
  }
  // Needs a search in the queue. With no other user named in the match, the start comes within the
  // five seconds; a player who never joins holds it up for longer, so that test raises its match
  // itself.
  void Matched() {
    server->RaiseMatched(server->Matched());
    ASSERT_TRUE(driver->WaitFor([&] { return NakamaGameplayManager::Instance->GameStarted; }, 5));
  }
  void ToCountdown() {
    TapPlay();
    Matched();
    server->SendState(0, kRoundData);
    ASSERT_TRUE(driver->WaitFor([&] { return Menus().IsOpen("Countdown_MENU"); }, 5));
  }

  // Shared with the game's services, so a test reads the counters of the very object that the game
  // calls. gtest builds a new fixture for each test, so nothing carries over.
  std::shared_ptr<FakeGameServer> server = std::make_shared<FakeGameServer>();
  int coinsBefore = 0;
};

}  // namespace

TEST_F(SpecialRoom, EveryDealableCountHasAPlaceForEachCardAndNoOtherCountHasAny) {
  // The pool deals four cards at the most.
  for (int count = 1; count <= 4; ++count) EXPECT_EQ(Screen().GetCardsPlacings(count).size(), size_t(count));
  EXPECT_TRUE(Screen().GetCardsPlacings(0).empty());
  EXPECT_TRUE(Screen().GetCardsPlacings(9).empty());
}

TEST_F(SpecialRoom, AMatchedSearchPaysOnceAsTheRoundBeginsAndLeavesTheMatchAfterIt) {
  const int price = Screen().Price();
  // A free room would let the coin checks below pass without any payment.
  ASSERT_GT(price, 0);
  // A second Play while the first one connects does nothing.
  Screen().RequestToJoinMatchmaking();
  // TapPlay inside makes the second request with no frame in between; the single add checked below
  // shows that the two became one ticket.
  ToCountdown();
  EXPECT_EQ(Coins(), coinsBefore) << "nothing is paid before the round begins";
  ASSERT_TRUE(driver->WaitFor([&] { return Menus().IsOpen("Gameplay_MENU"); }, 8));
  EXPECT_EQ(Coins(), coinsBefore - price);
  EXPECT_EQ(server->adds, 1);
  EXPECT_EQ(server->signInIds.size(), 2U) << "an unknown id is created";
  EXPECT_EQ(server->LastRoomId(), std::to_string(GameManager::Instance->GetCurrentRoom().RoomIndex));
  Play("tap #quitBTN\ntap #leaveRoundBTN");
  ASSERT_TRUE(driver->WaitFor([&] { return server->leaves == 1; }, 5));
  EXPECT_FALSE(NakamaManager::Instance->ticket);
  // The next search of the run queues again, and its round is paid once.
  GameManager::Instance->SetCurrentRoom(GameManager::Instance->specialRoomsProperties.at(0), true);
  Menus().OpenMenu("MultipleBingoCardSelection_MENU");
  Wait(1);
  // Read anew, because the first round has already been paid out of coinsBefore.
  const int before = Coins();
  ToCountdown();
  ASSERT_TRUE(driver->WaitFor([&] { return Menus().IsOpen("Gameplay_MENU"); }, 8));
  EXPECT_EQ(Coins(), before - Screen().Price());
  EXPECT_EQ(server->adds, 2);
}

TEST_F(SpecialRoom, ASocketLostInTheCountdownCostsNothing) {
  ToCountdown();
  server->DropConnection();
  ASSERT_TRUE(driver->WaitFor([&] { return PopupIs("okPopup"); }, 5));
  // Lets time run on after the dialog, so that a round which began in spite of the loss would be
  // seen and paid here.
  Wait(7);
  EXPECT_FALSE(Menus().IsOpen("Gameplay_MENU"));
  EXPECT_TRUE(Menus().IsOpen("MultipleBingoCardSelection_MENU"));
  EXPECT_EQ(Coins(), coinsBefore);
  EXPECT_TRUE(Menus().BackEnabled());
}

TEST_F(SpecialRoom, ASocketLostInTheRoundLeavesTheRoundToPlayOn) {
  ToCountdown();
  ASSERT_TRUE(driver->WaitFor([&] { return Menus().IsOpen("Gameplay_MENU"); }, 8));
  const int paid = Coins();
  server->DropConnection();
  Wait(3);
  EXPECT_TRUE(Menus().IsOpen("Gameplay_MENU"));
  EXPECT_FALSE(Menus().CurrentPopup());
  // The match is over while the round goes on: the two states are separate, and no dialog
  // interrupts play as it does in the countdown.
  EXPECT_FALSE(NakamaGameplayManager::Instance->InMatch());
  EXPECT_EQ(Coins(), paid);
}

TEST_F(SpecialRoom, ACancelInTheQueueEndsTheSearchAndTheNextOneQueuesAgain) {
  TapPlay();
  // Back is off during a search, so the ways out of one that are tested here have to turn it on
  // again.
  EXPECT_FALSE(Menus().BackEnabled());
  Screen().LeaveMatchmaking();
  ASSERT_TRUE(driver->WaitFor([&] { return !Menus().CurrentPopup(); }, 5));
  EXPECT_EQ(server->removes, 1);
  EXPECT_TRUE(Menus().BackEnabled());
  TapPlay();
  EXPECT_EQ(server->adds, 2);
  EXPECT_EQ(Coins(), coinsBefore);
}

TEST_F(SpecialRoom, AMatchThatCameWithTheCancelIsLeft) {
  TapPlay();
  // The match and the cancel come with no frame between them. The player is then owed a way out of
  // the match itself, which the server counts in leaves.
  server->RaiseMatched(server->Matched());
  Screen().LeaveMatchmaking();
  ASSERT_TRUE(driver->WaitFor([&] { return server->leaves == 1; }, 5));
  EXPECT_TRUE(Menus().BackEnabled());
  EXPECT_EQ(Coins(), coinsBefore);
}

TEST_F(SpecialRoom, ARefusedSignInOrADownServerEndsOnOneDialog) {
  // 401 is a server that answers with a refusal, 0 one that gives no answer. Either way the
  // sign-in is tried three times before the dialog; the extra second shows that no fourth try
  // follows.
  for (const int status : {401, 0}) {
    server->signInStatus = status;
    server->down = status == 0;
    server->signIns = 0;
    Screen().RequestToJoinMatchmaking();
    ASSERT_TRUE(driver->WaitFor([&] { return PopupIs("okPopup") && server->signIns == 3; }, 5)) << status;
    Wait(1);
    EXPECT_EQ(server->signIns, 3) << status;
    EXPECT_EQ(server->adds, 0);
    EXPECT_TRUE(Menus().BackEnabled());
    // Otherwise the next pass would find this dialog still open and take it for its own.
    Menus().ClosePopup();
  }
  EXPECT_EQ(Coins(), coinsBefore);
  EXPECT_FALSE(NakamaManager::Instance->IsConnected());
}

TEST_F(SpecialRoom, RoundDataBeforeTheStartIsKeptAndMalformedDataIsDropped) {
  TapPlay();
  server->RaiseMatched(server->Matched({{"other", "zz-session"}}));
  // The other player never joins, so the match starts after its wait; what came before is kept.
  server->SendState(0, "\xff\xfe");
  // The bad texts fail for different reasons: bytes that are not UTF-8, JSON that is not an
  // object, and calls that is not a list. The good text comes last, so a dropped one must not
  // block it.
  server->SendState(0, "[1,2]");
  server->SendState(0, R"({"calls":"no"})");
  server->SendState(0, kRoundData);
  Wait(5);
  // Round data alone does not open the countdown; it waits for the start, and nothing more is sent
  // before the countdown opens below.
  EXPECT_FALSE(Menus().IsOpen("Countdown_MENU"));
  ASSERT_TRUE(driver->WaitFor([&] { return Menus().IsOpen("Countdown_MENU"); }, 20));
}

TEST_F(SpecialRoom, AFailedJoinOrMissingRoundDataEndsTheSearchWithNothingPaid) {
  server->joinFails = true;
  TapPlay();
  // Raised directly, since the Matched helper would wait for a start that a failed join never
  // brings.
  server->RaiseMatched(server->Matched());
  ASSERT_TRUE(driver->WaitFor([&] { return PopupIs("okPopup"); }, 5));
  EXPECT_EQ(server->leaves, 0) << "a match never joined is not left";
  EXPECT_TRUE(Menus().BackEnabled());
  Menus().ClosePopup();

  server->joinFails = false;
  TapPlay();
  Matched();
  // This match is joined and starts, but no round data follows, so the wait for it has to run out.
  // Having been joined, it is also left.
  ASSERT_TRUE(driver->WaitFor([&] { return PopupIs("okPopup"); }, 25));
  EXPECT_EQ(server->leaves, 1);
  EXPECT_EQ(Coins(), coinsBefore);
  EXPECT_TRUE(Menus().BackEnabled());
}

TEST_F(SpecialRoom, HidingTheScreenEndsASearchWithoutAMatch) {
  TapPlay();
  Menus().OpenMenu("Lobby_MENU");
  ASSERT_TRUE(driver->WaitFor([&] { return server->removes == 1 && !NakamaManager::Instance->ticket; }, 5));
  EXPECT_TRUE(Menus().BackEnabled());
}

TEST_F(SpecialRoom, ASessionOfAnotherAccountCountsAsNone) {
  TapPlay();
  Screen().LeaveMatchmaking();
  ASSERT_TRUE(driver->WaitFor([&] { return !Menus().CurrentPopup(); }, 5));
  ASSERT_TRUE(NakamaManager::Instance->IsConnected());
  const int signIns = server->signIns;
  // Only the name changes and the socket stays up, so IsConnected must also compare the session
  // with the current account.
  NakamaManager::Instance->Session->username = "the-account-before";
  EXPECT_FALSE(NakamaManager::Instance->IsConnected());
  TapPlay();
  EXPECT_GT(server->signIns, signIns);
  EXPECT_EQ(server->signInIds.back(), NakamaManager::Instance->Session->username);
}

TEST_F(SpecialRoom, AFailedLeaveDoesNotRefuseTheNext) {
  server->leaveFails = true;
  ToCountdown();
  ASSERT_TRUE(driver->WaitFor([&] { return Menus().IsOpen("Gameplay_MENU"); }, 8));
  NakamaGameplayManager::Instance->LeaveGame();
  ASSERT_TRUE(driver->WaitFor([&] { return server->leaves == 1; }, 5));
  // Lets the failed answer arrive before the server is set to accept leaves again. The counter
  // includes the failed try, so the second leave makes it 2.
  Wait(1);
  server->leaveFails = false;
  TapPlay();
  Matched();
  NakamaGameplayManager::Instance->LeaveGame();
  EXPECT_TRUE(driver->WaitFor([&] { return server->leaves == 2; }, 5));
}

TEST_F(SpecialRoom, AccountLookupsAndLocalMessagesNeedNoMatch) {
  TapPlay();
  NakamaManager& manager = *NakamaManager::Instance;
  // Starts out holding a user, so that an empty slot afterwards proves that the lookup cleared it.
  auto user = std::make_shared<std::optional<platform::gameserver::User>>(platform::gameserver::User{});
  auto updated = std::make_shared<NakamaManager::AuthenticationResponse>();
  const engine::SequenceHandle lookup = manager.Run(manager.GetUserInfoAsync("nobody", "nobody", user));
  const engine::SequenceHandle update = manager.Run(manager.UpdateUserInfoAsync("Ann", "", updated));
  ASSERT_TRUE(driver->WaitFor([&] { return !lookup.IsRunning() && !update.IsRunning(); }, 5));
  EXPECT_FALSE(*user);
  EXPECT_EQ(*updated, NakamaManager::AuthenticationResponse::UserInfoUpdated);

  NakamaGameplayManager& match = *NakamaGameplayManager::Instance;
  std::vector<std::string> heard;
  engine::Object listener;
  match.OnBingoMade.Subscribe(&listener,
                              [&](const MatchMessageBingoMade& bingo) { heard.push_back(bingo.playerName); });
  match.OnGameEnded.Subscribe(&listener, [&] { heard.emplace_back("ended"); });
  // Handled within the call: the list is compared below with no frame stepped and no match joined.
  match.SendMatchStateMessageSelf(MatchMessageType::BingoMade, MatchMessageBingoMade{"Ann", 1, std::nullopt});
  match.SendMatchStateMessageSelf(MatchMessageType::RoundEnded, MatchMessageBingoMade{});
  EXPECT_EQ(heard, (std::vector<std::string>{"Ann", "ended"}));
}

TEST(MatchMessages, WriteAndReadTheirObjects) {
  EXPECT_EQ(MatchMessage<MatchMessageRoundDataInitialized>::ToJson({{5, 17}, 3}),
            R"({"calls":[5,17],"neededBingos":3})");
  // The quote and the control character are escaped, and an absent URL is left out instead of
  // written as null.
  EXPECT_EQ(MatchMessage<MatchMessageBingoMade>::ToJson({"A\"\x01", 2, std::nullopt}),
            R"({"playerName":"A\"\u0001","avatarIndex":2})");
  const auto bingo =
      MatchMessage<MatchMessageBingoMade>::Parse(R"({"playerName":"Ann","avatarIndex":4,"x":1})");
  ASSERT_TRUE(bingo);
  EXPECT_EQ(bingo->playerName, "Ann");
  EXPECT_EQ(bingo->avatarIndex, 4);
  EXPECT_FALSE(bingo->customAvatarURL);
  // One bad part rejects the whole text, so no half-filled object comes out. 9999999999 is a whole
  // number but exceeds 2147483647, the largest 32-bit int. A missing field is different: the empty
  // object below parses and leaves calls empty.
  for (const char* bad : {"", "[]", "7", "{\"calls\":[1,\"2\"]}", "{\"neededBingos\":1.5}",
                          "{\"calls\":[9999999999]}", "{\"calls\":[1]", "\xc3\x28"}) {
    EXPECT_FALSE(MatchMessage<MatchMessageRoundDataInitialized>::Parse(bad)) << bad;
  }
  EXPECT_FALSE(MatchMessage<MatchMessageBingoMade>::Parse(R"({"playerName":3})"));
  const auto data = MatchMessage<MatchMessageRoundDataInitialized>::Parse("{}");
  ASSERT_TRUE(data);
  EXPECT_TRUE(data->calls.empty());
}

TEST_F(SpecialRoom, TheSessionTokenLivesInTheKeychainAloneAndAnOldOneMovesThere) {
  TapPlay();
  Screen().LeaveMatchmaking();
  ASSERT_TRUE(driver->WaitFor([&] { return !Menus().CurrentPopup(); }, 5));
  const std::string token = NakamaManager::Instance->Session->token;
  ASSERT_FALSE(token.empty());
  // The game ends first, so that files written on the way out are searched too.
  driver->Quit();
  const std::string keychain = std::string("keychain-") + NakamaManager::kTokenKey + ".dat";
  // The log, the preferences and the server's store included.
  EXPECT_EQ(FilesHolding(driver->DataFolder(), token), std::vector{keychain});

  // A game that kept it in the preferences finds it in the keychain at the next launch, and only there.
  driver->Relaunch();
  // Rebuilds the older state, with the token in the preferences and none in the keychain, so that
  // the next launch has something to move.
  Quorin::Utilities::Storage::DeleteValue(NakamaManager::kTokenKey);
  engine::Prefs::SetString(NakamaManager::kTokenKey, token);
  Step();
  driver->Relaunch();
  Wait(1);
  EXPECT_FALSE(engine::Prefs::HasKey(NakamaManager::kTokenKey));
  EXPECT_EQ(Quorin::Utilities::Storage::GetValue(NakamaManager::kTokenKey), token);
}
