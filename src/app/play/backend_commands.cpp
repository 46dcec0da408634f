// The script lines that change the server's settings and inboxes, and make trouble for backend calls.
#include "app/play/driver.h"
#include "engine/loading/values.h"
#include "engine/system/services.h"
#include "server/server.h"

namespace app {
namespace {

using Words = PlayCommand::Words;

const PlayCommand kSet("set", [](Driver&, const Words& line) {
  auto* server = engine::Services::TryGet<server::Server>();
  if (!server) throw PlayFailure("only the embedded server's settings can be set");
  const std::string& pointer = line.Word(0);
  server->SetSetting(pointer, engine::Trimmed(std::string_view(line.rest).substr(pointer.size())));
});

// Writes to every account's inbox, as the server's operator does: `message {"title": ..., "description":
// ...}`.
const PlayCommand kMessage("message", [](Driver&, const Words& line) {
  auto* server = engine::Services::TryGet<server::Server>();
  if (!server) throw PlayFailure("only the embedded server takes messages");
  try {
    server->SendMessage("", line.rest);
  } catch (const std::runtime_error& error) {
    throw PlayFailure(error.what());
  }
});

const PlayCommand kFail("fail", [](Driver& driver, const Words& line) { driver.faults.Fail(line.Word(0)); });

const PlayCommand kLose("lose",
                        [](Driver& driver, const Words& line) { driver.faults.LoseAnswers(line.Word(0)); });

const PlayCommand kDelay("delay", [](Driver& driver, const Words& line) {
  driver.faults.Delay(line.Word(0), line.Word(0) == "none" ? 0 : static_cast<float>(line.Number(1)));
});

}  // namespace
}  // namespace app
