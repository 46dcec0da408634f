#include "store/booster/shop_booster_manager.h"

#include "engine/loading/registration.h"
#include "engine/system/prefs.h"

namespace {

const engine::Registration<ShopBoosterManager> kRegistration("ShopBoosterManager");

}  // namespace

void ShopBoosterManager::ControlRemoteSettings(bool hintIsActive) {
  if (boosterIsActive) shopBoosterTab->SetActive(!hintIsActive);
}

void ShopBoosterManager::SetEndTimeofDay(const std::string& date) {
  engine::Prefs::SetString("SHOP_BOOSTER_END_OF_DAY", date);
}
