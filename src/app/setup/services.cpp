#include "app/setup/services.h"

#include "engine/audio/mixer.h"
#include "engine/system/services.h"

namespace app {

void ProvideServices(const GameOptions& options) {
  if (!options.headless) engine::Services::Provide(std::make_shared<engine::Mixer>());
}

}  // namespace app
