#pragma once

#include "engine/scene/component.h"

namespace engine {
struct LogEntry;
}

namespace Quorin {

/// Uploads every logged exception to the backend. The first one to wake serves for the whole run.
class ExceptionHandler final : public engine::Component {
 private:
  void Awake() override;
  void Application_logMessageReceived(const engine::LogEntry& entry);

  static inline engine::Ref<ExceptionHandler> first;
};

}  // namespace Quorin
