/*
 * Forwards logged exceptions to the backend through a log subscription that one surviving instance
 * holds across scene loads.
 */
#include "shell/analytics/exception_handler.h"

#include "backend/network_manager.h"
#include "engine/loading/registration.h"
#include "engine/system/log.h"
#include "shell/foundations/debugger.h"

namespace Quorin {

const engine::Registration<ExceptionHandler> kRegistration("ExceptionHandler");

void ExceptionHandler::Awake() {
  // A later instance removes its whole node before it subscribes; otherwise each exception would
  // be uploaded once per instance.
  if (first) return GetNode().Destroy();
  first = this;
  // Without this the node would go with its scene, and the subscription's owner with it.
  GetNode().KeepAcrossLoads();
  engine::Log::OnMessage().Subscribe(this, &ExceptionHandler::Application_logMessageReceived);
}

void ExceptionHandler::Application_logMessageReceived(const engine::LogEntry& entry) {
  // The subscription delivers entries of other levels too, so this filter keeps ordinary messages
  // and errors from being uploaded.
  if (entry.level != engine::LogLevel::Exception) return;
  Networking::NetworkManager::Instance->WriteServerData("client_exceptions",
                                                        Networking::NetworkRequestData()
                                                            .AddString("Condition", entry.text)
                                                            .AddString("StackTrace", entry.origin),
                                                        {this, [](const Networking::INetworkResponse&) {
                                                           Debugger::Error("FunctionName : ExceptionHandler");
                                                         }});
}

}  // namespace Quorin
