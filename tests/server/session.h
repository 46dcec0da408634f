/*
 * Gives server tests a client and a server to talk to. Session turns a call into a request with
 * its ticket and hands it to a Transport, so the same client code works over any route.
 * EmbeddedServerTest supplies the route straight into a Server in this process, with its clock and
 * log held by the fixture.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "protocol/json.h"
#include "server/server.h"
#include "server_support/temp_folder.h"

namespace protocol {

// GoogleTest finds this by the namespace of Error, so it has to be in protocol; failures then
// print the error's name.
inline void PrintTo(Error error, std::ostream* stream) { *stream << NameOf(error); }

}  // namespace protocol

namespace server {

using protocol::Error;
using protocol::Json;
using Transport = std::function<protocol::Answer(const protocol::Request&)>;

/// One client's view of a server, whichever way its calls travel.
struct Session {
  /// The answer of a call that must succeed.
  Json Call(const std::string& call, const Json& params = Json::object()) const {
    const protocol::Answer answer = transport({call, ticket, params.dump()});
    EXPECT_TRUE(answer.Ok()) << call << ": " << answer.message;
    // A failed call is recorded and yields an empty object, so a caller that goes on to use at()
    // throws there.
    return answer.Ok() ? Json::parse(answer.body) : Json::object();
  }

  Error Try(const std::string& call, const Json& params = Json::object()) const {
    return transport({call, ticket, params.dump()}).error;
  }

  /// Returns whether that made a new account.
  bool LogIn(const std::string& call, Json params) {
    // `params` is a copy, so the caller's object stays as it was.
    params["CreateAccount"] = true;
    const Json answer = Call(call, params);
    ticket = answer.at("Ticket");
    id = answer.at("PlayerId");
    return answer.at("NewlyCreated");
  }

  bool LogInAsGuest(const std::string& device) { return LogIn("LoginWithDevice", {{"DeviceId", device}}); }

  Json Data() const { return Call("GetAccountDetails").at("data"); }
  int Balance(const char* name = "COINS") const {
    return Call("GetAccountDetails").at("currencies").at(name);
  }

  // Has to stay the first member: Stranger() fills the struct by position.
  Transport transport;
  std::string ticket;
  std::string id;
};

/// A seeded server in this process, with a clock that the test moves and a log that it reads.
class EmbeddedServerTest : public testing::Test {
 protected:
  static constexpr Time kHour = 3'600'000;

  EmbeddedServerTest() { Restart(); }

  void Restart() {
    // Ends the old server before the new one opens the same folder; assignment alone would have
    // both alive at once. The data, `now` and `log` carry over.
    backend.reset();
    backend =
        std::make_unique<Server>(Options{.dataDir = dataDir,
                                         .defaultsDir = server_support::DefaultsDir(),
                                         .clock = [this] { return now; },
                                         .seed = 7,
                                         .durable = false,
                                         .log = [this](const std::string& line) { log += line + "\n"; }});
  }

  Session Stranger() {
    // Looks up `backend` at each call, so a session keeps working after Restart().
    return {[this](const protocol::Request& request) { return backend->Handle(request); }};
  }

  Session Guest(const std::string& device = "device-1") {
    Session session = Stranger();
    session.LogInAsGuest(device);
    return session;
  }

  server_support::TempFolder folder;
  std::string dataDir = folder.Path() + "/data";
  // 15 January 2027, 08:00 UTC, in milliseconds.
  Time now = 1'800'000'000'000;
  std::string log;
  // Declared last and so destroyed first, while the clock, the log and the folder it uses still
  // exist.
  std::unique_ptr<Server> backend;
};

}  // namespace server
