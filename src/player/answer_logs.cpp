/*
 * Turns two texts into a callback that logs a backend answer. They are captured by value, since
 * the answer may come after the caller has returned.
 */
#include "player/answer_logs.h"

#include "shell/foundations/debugger.h"

Networking::ResponseCallback LogAnswer(engine::Owner owner, std::string failure, std::string success) {
  return {owner, [failure, success](const Networking::INetworkResponse& answer) {
            if (answer.HasErrors) {
              Quorin::Debugger::Error(failure + " " + answer.ErrorMessage());
            } else if (!success.empty()) {
              Quorin::Debugger::Success(success);
            }
          }};
}
