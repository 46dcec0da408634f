/*
 * Plays one game inside the test process, a frame at a time, and records what its backend sends.
 * Launch builds the runtime, wraps the transport in a Tap and listens for logins. After that the
 * game moves on only through Until, on which Pass, SocialToken and the header's Do all rest. The
 * data folder and the recorded requests outlive a launch, whereas the notices begin afresh.
 */
#include "backend/backend_rig.h"

#include <chrono>
#include <thread>

#include "app/setup/backend_services.h"
#include "engine/system/files.h"
#include "engine/system/services.h"
#include "engine/system/time.h"
#include "engine/ui/input_field.h"
#include "platform/signin/sign_in_sheet.h"
#include "platform/social/social_network.h"

namespace Networking {

/// Notes every request on its way to the server, and answers those that the test has scripted.
class BackendRig::Tap final : public platform::Transport {
 public:
  Tap(BackendRig& rig, std::unique_ptr<Transport> server) : rig(rig), server(std::move(server)) {}

  // The request is noted before it is answered, so one that fails or is scripted still counts. A
  // scripted answer is not used up: it serves each request of that call until the test removes it.
  protocol::Answer Exchange(const protocol::Request& request) override {
    rig.requests.push_back(request);
    const auto scripted = rig.script.find(request.call);
    return scripted == rig.script.end() ? server->Exchange(request) : scripted->second;
  }

 private:
  BackendRig& rig;
  std::unique_ptr<Transport> server;
};

void BackendRig::Launch() {
  // This is 19,787.5 days of 86,400 seconds, hence noon UTC. The wall clock stands still there
  // until a test changes `hoursLater`; 12 makes it the next midnight.
  constexpr double kNoon = 1'709'640'000;
  Quit();
  notices.clear();
  runtime.emplace(engine::RuntimeSettings{.dataFolder = folder.Path(),
                                          .wallClock = [this] { return kNoon + hoursLater * 3600; },
                                          .lockstep = lockstep,
                                          .logToTerminal = false});
  app::ProvideBackendServices(std::make_unique<Tap>(*this, app::OpenTransport(serverUrl)), faults.Source());
  engine::Scenes::Load("platform/sign_in_sheet");
  runtime->Step(kFrameSeconds);
  // Backend() dereferences the manager's instance, so this can only follow the setup above.
  Backend().Authenticated.Subscribe(
      listener, [this](const std::string& id, AuthenticationType type) { notices.emplace_back(id, type); });
}

// Replaces the whole configuration file. Call Launch afterwards, so that a game starts with it.
void BackendRig::UseOlderClient() const {
  engine::Files::Write(folder.Path() + "/config.json", R"({"backend": {"client": "older"}})");
}

void BackendRig::Pass(double seconds) {
  const double end = engine::Time::Now() + seconds;
  Until([end] { return engine::Time::Now() >= end; });
}

// The condition is tested before each frame, so one that already holds runs none. The limit of
// 60,000 frames at 0.05 seconds is 3,000 seconds of game time.
void BackendRig::Until(const std::function<bool()>& condition) {
  constexpr int kMaxFrames = 60'000;
  for (int frame = 0; !condition(); ++frame) {
    if (frame == kMaxFrames) throw std::runtime_error("waited in vain");
    // A free connection needs real time to answer. Without the pause the frames could run out
    // first; with it the limit is at least a minute.
    if (!lockstep) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    runtime->Step(kFrameSeconds);
  }
}

// The login comes first because it opens the sheet that is then filled in. `result` must live
// until the answer arrives, since the callback points to it.
std::string BackendRig::SocialToken(const std::string& name) {
  auto& social = engine::Services::Get<platform::SocialNetwork>();
  Awaited<platform::SocialResult> result;
  social.LogInWithReadPermissions({}, result);
  SubmitSheet(name);
  Until([&] { return !result.answers.empty(); });
  return social.CurrentAccessToken().token;
}

void BackendRig::SubmitSheet(const std::string& name, const std::string& password) {
  const auto sheet = engine::Scenes::Find<platform::SignInSheet>();
  sheet->GetNode().Find("signInName")->Get<ui::InputField>()->SetText(name);
  sheet->GetNode().Find("signInPassword")->Get<ui::InputField>()->SetText(password);
  sheet->Accept();
}

// Counts from the rig's beginning, across launches, and includes scripted calls.
std::vector<NetworkData> BackendRig::Sent(const std::string& call) const {
  std::vector<NetworkData> bodies;
  for (const protocol::Request& request : requests) {
    if (request.call == call) bodies.push_back(NetworkRequestData(request.body));
  }
  return bodies;
}

std::string BackendRig::LogText() const {
  return engine::Files::Read(folder.Path() + "/log.txt").value_or("");
}

}  // namespace Networking
