#pragma once

#include <map>
#include <vector>

#include "backend/network_manager.h"
#include "engine/system/main_queue.h"
#include "engine/system/services.h"
#include "platform/backend/hosted_backend.h"

/// Stands in front of the running game's hosted backend: it notes each call, and may answer in its place.
class WatchedBackend final : public platform::HostedBackend {
 public:
  static WatchedBackend& Install() {
    const auto watched = std::make_shared<WatchedBackend>();
    engine::Services::Provide<platform::HostedBackend>(watched);
    return *watched;
  }

  /// The parameters of every call of that name so far.
  std::vector<Networking::NetworkData> Sent(const std::string& call) const {
    return sent.contains(call) ? sent.at(call) : std::vector<Networking::NetworkData>();
  }

  void Call(const std::string& call, std::string parameters, Done done) override {
    order.push_back(call);
    sent[call].push_back(Networking::NetworkRequestData(parameters));
    if (!bodies.contains(call)) return real.Call(call, parameters, done);
    engine::MainQueue::Post([done, body = bodies[call]] { done({.body = body}); });
  }
  void LoginWithDevice(const std::string& id, bool createAccount, Done done) override {
    real.LoginWithDevice(id, createAccount, done);
  }
  void LoginWithIdentity(const std::string& token, bool create, Done done) override {
    real.LoginWithIdentity(token, create, done);
  }
  std::shared_ptr<HostedBackend> OpenSideSession() override { return real.OpenSideSession(); }
  std::string Ticket() const override { return real.Ticket(); }

  /// What to answer in the server's place, by call.
  std::map<std::string, std::string> bodies;
  /// The names of the calls, as they were made.
  std::vector<std::string> order;

 private:
  HostedBackend& real = engine::Services::Get<platform::HostedBackend>();
  std::map<std::string, std::vector<Networking::NetworkData>> sent;
};
