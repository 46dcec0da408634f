#include "meta/collectibles/collectibles_manager.h"

#include "engine/loading/registration.h"
#include "engine/system/prefs.h"

namespace {

const engine::Registration<CollectiblesManager> kRegistration("CollectiblesManager");

constexpr int kPackKinds = 3;

}  // namespace

void CollectiblesManager::AddCardPack(int index) {
  if (index < 0 || index >= kPackKinds) return;
  const std::string key = "CARD_PACKS_" + std::to_string(index);
  engine::Prefs::SetInt(key, engine::Prefs::GetInt(key) + 1);
}
