#include "app/setup/services.h"

#include "app/setup/backend_services.h"
#include "engine/audio/mixer.h"
#include "engine/system/services.h"

namespace app {

void ProvideServices(const GameOptions& options) {
  if (!options.headless) engine::Services::Provide(std::make_shared<engine::Mixer>());
  ProvideBackendServices(OpenTransport(options.serverUrl), options.faults);
}

}  // namespace app
