/*
 * Drives the sign-in sheet with play scripts and checks what the asking code is told. The fixture
 * loads a scene of just a menu manager and the sheet; the tests start a login through the service,
 * and the script then types, taps and waits as a player would. Each result given to Noted() leaves
 * one bool in outcomes, so both the number and the order of answers can be compared.
 */
#include "engine/system/services.h"
#include "platform/social/social_network.h"
#include "server/server.h"
#include "support/game_test.h"

namespace platform {
namespace {

class SignInSheetTest : public GameTest {
 protected:
  void SetUp() override { LoadScene(R"(<MenuManager/><Include file="platform/sign_in_sheet.xml"/>)"); }

  static SocialNetwork& Social() { return engine::Services::Get<SocialNetwork>(); }
  SocialNetwork::Done Noted() {
    return {caller, [this](const SocialResult& result) { outcomes.push_back(result.Ok()); }};
  }

  engine::Object caller;
  std::vector<bool> outcomes;
};

TEST_F(SignInSheetTest, StaysOpenUntilTheServerAcceptsANameAndPassword) {
  Social().LogInWithReadPermissions({}, Noted());
  Play(R"(
    until "Sign in to the social network"
    type "Ada Plum"
    tap #signInSubmit
    until #incomplete
    type "secret"
    absent "secret"
    fail SignIn
    tap #signInSubmit
    until #noServer
    fail none
    tap #signInSubmit
    wait 1
    absent #signInSheet)");
  // One entry, not three: the incomplete and the failed submit keep the sheet open without
  // answering.
  EXPECT_EQ(outcomes, std::vector{true});
  EXPECT_TRUE(Social().IsLoggedIn());
}

TEST_F(SignInSheetTest, SaysSoWhenTheServerHoldsAGuesserBack) {
  ASSERT_TRUE(engine::Services::Get<server::Server>()
                  .Handle({"SignIn", "", R"({"Provider": "social", "Name": "Ada", "Password": "secret"})"})
                  .Ok());
  Social().LogInWithReadPermissions({}, Noted());
  Play("type \"Ada\"\ntap #signInPassword\ntype \"guess\"");
  // Six wrong guesses in a row are still told apart from a refusal; the seventh is held back.
  for (int i = 0; i < 6; ++i) Play("tap #signInSubmit\nuntil #wrongPassword");
  Play("tap #signInSubmit\nuntil #tooManyTries\nabsent #wrongPassword");
  EXPECT_FALSE(Social().IsLoggedIn());
}

TEST_F(SignInSheetTest, GoingBackCancelsEvenWhileTheServerIsAsked) {
  Social().LogInWithReadPermissions({}, Noted());
  Play(R"(
    delay SignIn 3
    type "Ada"
    tap #signInPassword
    type "secret"
    tap #signInSubmit
    until #checking
    back
    wait 4)");
  // The answer was delayed by 3 and the script waited 4, so a late success has had time to arrive
  // and must change nothing.
  EXPECT_FALSE(Social().IsLoggedIn());

  Social().FeedShare("https://example.org", "Play Plumvale with me!", "Join Ada and compete!", Noted());
  Play("tap #postSend\nwait 1");
  EXPECT_EQ(outcomes, (std::vector{false, true}));
}

}  // namespace
}  // namespace platform
