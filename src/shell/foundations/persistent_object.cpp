#include "engine/loading/registration.h"
#include "engine/loading/scenes.h"

namespace {

/// Makes its node outlive scene loads. The copy that a later load of the same scene brings gives way to it.
class PersistentObject final : public engine::Component {
  void Awake() override {
    for (const auto& kept : engine::Scenes::Root().Children()) {
      if (kept->Get<PersistentObject>() && kept->Id() == GetNode().Id() && kept.get() != &GetNode())
        GetNode().Destroy();
    }
  }
  void Start() override { GetNode().KeepAcrossLoads(); }
};

const engine::Registration<PersistentObject> kRegistration("PersistentObject");

}  // namespace
