#include "backend/network_manager.h"
#include "engine/loading/registration.h"

/// Shows a warning in preview builds, whichever client runs.
class GSPreviewWarning final : public engine::Component {
 private:
  void Start() override {
    if (Networking::NetworkManager::Instance->GetSettings().PreviewBuild()) warning->SetActive(true);
  }

  Field<Node> warning{this, "warning"};
};

namespace {
const engine::Registration<GSPreviewWarning> kRegistration("GSPreviewWarning");
}
