#include "meta/missions/missions_manager.h"

#include <algorithm>

#include "bingo/selection/card_selection_menu.h"
#include "engine/loading/registration.h"
#include "engine/system/prefs.h"
#include "player/player_prefs_keys.h"
#include "shell/foundations/z_helper.h"

namespace {

const engine::Registration<MissionsManager> kRegistration("MissionsManager");

}  // namespace

std::vector<int> MissionsManager::GetUniqueRandomItems(int count, std::vector<int>& remainingItems) const {
  remainingItems.clear();
  for (int index = 0; index < std::ssize(missionItems); ++index) {
    if (missionItems[index].CurrentAmount < missionItems[index].RequiredAmount)
      remainingItems.push_back(index);
  }
  ZHelper::ShuffleList(remainingItems);
  const auto split = remainingItems.begin() + std::clamp<int>(count, 0, remainingItems.size());
  std::vector<int> drawn(remainingItems.begin(), split);
  remainingItems.erase(remainingItems.begin(), split);
  return drawn;
}

void MissionsManager::AddAutoDaubs(int amount) {
  engine::Prefs::SetInt(PlayerPrefsKeys::FreeAutoDaubs,
                        engine::Prefs::GetInt(PlayerPrefsKeys::FreeAutoDaubs) + amount);
  CardSelectionMenu::Instance->CheckFreeAutoDaubStats();
}
