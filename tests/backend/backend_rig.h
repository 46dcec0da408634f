#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <optional>

#include "app/play/fault_plan.h"
#include "backend/network_manager.h"
#include "engine/system/runtime.h"
#include "protocol/call.h"
#include "server_support/temp_folder.h"

namespace Networking {

/// Stands for the caller of an operation, and keeps what it is told.
template <class Result>
class Awaited final : public engine::Object {
 public:
  template <class Argument>
  operator engine::Callback<Argument>() {
    return {this, [this](Argument result) { answers.push_back(result); }};
  }

  std::vector<Result> answers;
};

/// One device with the backend's services and the sign-in sheet alone, for testing the facade against a real
/// server.
class BackendRig : public testing::Test {
 protected:
  using Notice = std::pair<std::string, AuthenticationType>;

  static constexpr double kFrameSeconds = 0.05;

  /// Starts the game, after quitting it if it runs.
  void Launch();
  void Quit() { runtime.reset(); }
  void UseOlderClient() const;

  static NetworkManager& Backend() { return *NetworkManager::Instance; }
  void Pass(double seconds);
  /// Runs frames until the condition holds, or throws.
  void Until(const std::function<bool()>& condition);

  /// Calls an operation of the facade and gives its one answer, which must come later.
  template <class... Parameters, class... Arguments>
  auto Do(void (NetworkManager::*operation)(Parameters...), Arguments&&... arguments) {
    using Callback = std::tuple_element_t<sizeof...(Parameters) - 1, std::tuple<Parameters...>>;
    decltype(AwaitedFor(Callback())) awaited;
    (Backend().*operation)(std::forward<Arguments>(arguments)..., awaited);
    EXPECT_TRUE(awaited.answers.empty()) << "answered inside the call";
    Until([&] { return !awaited.answers.empty(); });
    EXPECT_EQ(awaited.answers.size(), 1u);
    return static_cast<typename decltype(awaited.answers)::value_type>(awaited.answers.front());
  }

  AuthenticationData LogInAsGuest() { return Do(&NetworkManager::GuestAuthentication); }
  AccountDetialsData Details() { return Do(&NetworkManager::GetAccountDetails); }
  int Coins() { return Details().Currencies->GetInt("COINS").value_or(-1); }
  /// Signs in through the social network's sheet and gives the access token.
  std::string SocialToken(const std::string& name);
  /// Fills in the open sign-in sheet and submits it.
  void SubmitSheet(const std::string& name, const std::string& password = "secret");
  /// The requests of that name which have reached the server or a `script`.
  std::vector<NetworkData> Sent(const std::string& call) const;
  /// Every request on its way to the server since the rig began, in order.
  const std::vector<protocol::Request>& Requests() const { return requests; }
  std::string LogText() const;

  /// Empty for the embedded server.
  std::string serverUrl;
  /// False runs the connection freely on its thread, as the real game does.
  bool lockstep = true;
  /// Hours added to the wall clock.
  std::atomic<int> hoursLater = 0;
  app::FaultPlan faults;
  /// Answers that stand in for the server's, by call.
  std::map<std::string, protocol::Answer> script;
  /// What `Authenticated` has raised since the launch.
  std::vector<Notice> notices;

 private:
  class Tap;

  template <class Argument>
  static Awaited<std::remove_cvref_t<Argument>> AwaitedFor(engine::Callback<Argument>);

  server_support::TempFolder folder;
  std::vector<protocol::Request> requests;
  engine::Object listener;
  std::optional<engine::Runtime> runtime;
};

}  // namespace Networking
