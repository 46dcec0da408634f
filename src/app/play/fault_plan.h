#pragma once

#include <map>
#include <string>

#include "platform/backend/fault.h"

namespace app {

/// The backend faults that a play script has asked for. They last, also through a relaunch, until "none".
/// A `target` is the name of a call in docs/protocol.md, "all" or "none".
class FaultPlan {
 public:
  /// The calls never reach the server.
  void Fail(const std::string& target) { Set(kinds, target, platform::Fault::Kind::LoseCall); }
  /// The server applies the calls, and the game sees them fail.
  void LoseAnswers(const std::string& target) { Set(kinds, target, platform::Fault::Kind::LoseAnswer); }
  /// The answers take this many game seconds.
  void Delay(const std::string& target, float seconds) { Set(delays, target, seconds); }

  /// When set, it picks every call's fault in place of the rules above: for faults drawn by chance.
  platform::FaultSource chooser;

  /// For the backend's connection, which the plan must outlive.
  platform::FaultSource Source() const {
    return [this](const std::string& call) {
      return chooser ? chooser(call) : platform::Fault{For(kinds, call), For(delays, call)};
    };
  }

 private:
  template <class T>
  static void Set(std::map<std::string, T>& rules, const std::string& target, T value) {
    if (target == "none" || target == "all") rules.clear();
    if (target != "none") rules[target] = value;
  }

  template <class T>
  static T For(const std::map<std::string, T>& rules, const std::string& call) {
    auto rule = rules.find(call);
    if (rule == rules.end()) rule = rules.find("all");
    return rule == rules.end() ? T() : rule->second;
  }

  std::map<std::string, platform::Fault::Kind> kinds;
  std::map<std::string, float> delays;
};

}  // namespace app
