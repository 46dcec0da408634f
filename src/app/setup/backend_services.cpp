/*
 * Opens the way to the game's server and registers the services that talk through it. With an
 * address, calls go out over HTTP; without one, a server is created in this process, registered as
 * a service and called directly. ProvideBackendServices moves the resulting transport into one
 * ServerConnection, which the sign-in, the social network and both backends share. Downloads and
 * content are registered last and do not use that connection.
 */
#include "app/setup/backend_services.h"

#include <cmath>

#include "engine/system/config.h"
#include "engine/system/files.h"
#include "engine/system/log.h"
#include "engine/system/runtime.h"
#include "engine/system/services.h"
#include "engine/system/time.h"
#include "platform/backend/http_transport.h"
#include "platform/backend/server_hosted_backend.h"
#include "platform/backend/server_older_backend.h"
#include "platform/content/desktop_content.h"
#include "platform/http/desktop_http.h"
#include "platform/signin/sandbox_platform_sign_in.h"
#include "platform/social/sandbox_social_network.h"
#include "server/server.h"
#include "shell/launch/game_utilities.h"

namespace app {
namespace {

using engine::Services;

constexpr double kMillisecondsPerSecond = 1000;

// Answers a request by a direct call into the server. It holds only a reference, so the server
// must outlive it.
class EmbeddedTransport final : public platform::Transport {
 public:
  explicit EmbeddedTransport(server::Server& server) : server(server) {}

  protocol::Answer Exchange(const protocol::Request& request) override { return server.Handle(request); }

 private:
  server::Server& server;
};

server::Options EmbeddedServerOptions() {
  const engine::RuntimeSettings& game = engine::Runtime::Current().Settings();
  // The clock turns seconds into whole milliseconds, so 12.3456 becomes 12346. A lockstep run
  // passes on the game's seed and turns durability off; any other run passes no seed.
  return {.dataDir = game.dataFolder,
          .defaultsDir = engine::Files::Asset("server"),
          .clock = [] { return std::llround(engine::Time::UnixSeconds() * kMillisecondsPerSecond); },
          .seed = game.lockstep ? std::optional(game.seed) : std::nullopt,
          .durable = !game.lockstep,
          .log = [](const std::string& line) { engine::Log::Warning("Server: " + line); },
          .setAsideDamaged = true};
}

std::string DeviceId() {
  const std::string stored = GameUtilities::GetDeviceID();
  return stored.empty() ? GameUtilities::SetRandomDeviceID() : stored;
}

}  // namespace

std::unique_ptr<platform::Transport> OpenTransport(const std::string& serverUrl) {
  if (!serverUrl.empty()) return std::make_unique<platform::HttpTransport>(serverUrl);
  // The transport keeps a reference to the server that Provide returns. The server is registered
  // before the connection, so it is still there when the connection delivers its last calls.
  return std::make_unique<EmbeddedTransport>(
      Services::Provide(std::make_shared<server::Server>(EmbeddedServerOptions())));
}

void ProvideBackendServices(std::unique_ptr<platform::Transport> transport, platform::FaultSource faults) {
  using namespace platform;
  // Services end newest first, so the connection outlives its users and then delivers their last calls.
  auto& connection =
      Services::Provide(std::make_shared<ServerConnection>(std::move(transport), std::move(faults)));
  // The platformToken callback below captures this shared pointer, so the sign-in object lives as
  // long as the callback, even once its own service entry has ended.
  const auto signIn = std::make_shared<SandboxPlatformSignIn>(connection);
  const ServerOlderBackend::Surroundings surroundings = {
      .deviceId = DeviceId,
      .platformToken = [signIn](const std::string& code) { return signIn->TokenOf(code); }};
  Services::Provide<PlatformSignIn>(signIn);
  Services::Provide<SocialNetwork>(std::make_shared<SandboxSocialNetwork>(connection));
  // One session for both, so that the rooms get the ticket whichever client has logged in.
  const auto session = std::make_shared<Session>();
  Services::Provide<HostedBackend>(std::make_shared<ServerHostedBackend>(connection, session));
  Services::Provide<OlderBackend>(std::make_shared<ServerOlderBackend>(connection, session, surroundings));
  Services::Provide<Http>(std::make_shared<DesktopHttp>());
  Services::Provide<Content>(std::make_shared<DesktopContent>(engine::Config::Text("/content/catalog")));
}

}  // namespace app
