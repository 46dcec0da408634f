/*
 * Keeps the level and experience in local preferences, which every read goes back to, and holds in
 * memory only the terms that the backend last sent. AddXP applies a gain, asks for new terms when
 * a level ends, saves, and then tells the slot, the popup and the listeners. The cap counts only
 * while termsLevel equals the stored level, so a late or failed answer delays level-ups but loses
 * no experience.
 */
#include "player/level/player_level.h"

#include "backend/network_manager.h"
#include "bingo/summary/level_progress_slot.h"
#include "engine/loading/registration.h"
#include "engine/system/prefs.h"
#include "player/answer_logs.h"
#include "player/level/level_up_popup.h"
#include "player/player_manager.h"
#include "player/player_prefs_keys.h"
#include "player/saturated_sum.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/foundations/debugger.h"

using engine::Prefs;
using namespace Networking;

namespace {

const engine::Registration<PlayerLevel> kRegistration("PlayerLevel");

constexpr int kFirstLevel = 1;
constexpr int kDeveloperLevel = 100;

}  // namespace

PlayerLevel::PlayerLevel() : levelSlot(this, "levelSlot"), levelUpPopup(this, "levelUpPopup") {}

int PlayerLevel::Level() { return Prefs::GetInt(PlayerPrefsKeys::PlayerLevel, kFirstLevel); }

int PlayerLevel::XP() { return Prefs::GetInt(PlayerPrefsKeys::PlayerXP); }

// Writes the stored values only. The terms and the slot stay as they are, and a changed level
// makes the held cap count as unknown.
void PlayerLevel::Import(const NetworkData& account) {
  Prefs::SetInt(PlayerPrefsKeys::PlayerLevel, account.GetInt("level").value_or(kFirstLevel));
  Prefs::SetInt(PlayerPrefsKeys::PlayerXP, account.GetInt("xp").value_or(0));
}

bool PlayerLevel::AddXP(int xp, bool fake) {
  const bool capIsKnown = termsLevel == Level();
  // Asks again only after a failure; while a request is under way the flag is false, so gains do
  // not pile up requests.
  if (!capIsKnown && lastRequestFailed) GetCurrentLevelMaxXPAndRewards();

  const auto gain = GainExperience(XP(), xp, capIsKnown ? std::optional(terms.maxXP) : std::nullopt, fake);
  Prefs::SetInt(PlayerPrefsKeys::PlayerXP, gain.xp);
  if (gain.finishedLevel) {
    Prefs::SetInt(PlayerPrefsKeys::PlayerLevel, SaturatedSum(Level(), 1));
    GetCurrentLevelMaxXPAndRewards();
    AnalyticsTracker::Instance->LevelUp(Level());
  }
  // The new level goes to the backend before its rewards do, so that no reward can reach it for a level that
  // it would let the player finish a second time.
  Save();
  UpdateLevelSlot();
  PlayerManager::Instance->OnXPAdded.Raise(xp, true);
  if (gain.finishedLevel) {
    // These must still be the finished level's rewards, which relies on the new level's answer not
    // replacing them during this call.
    levelUpPopup->ShowLevelUpPopup(Level(), terms.rewards);
    PlayerManager::Instance->OnLevelUp.Raise(Level());
  }
  return gain.finishedLevel;
}

void PlayerLevel::GetCurrentLevelMaxXPAndRewards() {
  lastRequestFailed = false;
  const int level = Level();
  // The level travels with the request, since the stored one may have moved on by the time the
  // answer comes.
  NetworkManager::Instance->GetLevelMaxXPAndRewards(
      level, {this, [this, level](const INetworkResponse& answer) { OnTerms(level, answer); }});
}

void PlayerLevel::OnTerms(int level, const INetworkResponse& answer) {
  const auto answered = answer.HasErrors ? std::nullopt : ReadLevelTerms(*answer.ScriptData);
  // A failed or incomplete answer leaves the old terms in place, and the flag makes the next AddXP
  // retry if the cap is still unknown.
  lastRequestFailed = !answered;
  if (!answered) {
    Quorin::Debugger::Error("Failed to fetch level max XP. " + answer.ErrorMessage());
    return;
  }
  terms = *answered;
  termsLevel = level;
  UpdateLevelSlot();
}

void PlayerLevel::UpdateLevelSlot() { levelSlot->SetData(Level(), XP(), LevelMaxXP(), true); }

void PlayerLevel::GetMaxLevel() {
  Prefs::SetInt(PlayerPrefsKeys::PlayerLevel, kDeveloperLevel);
  GetCurrentLevelMaxXPAndRewards();
  UpdateLevelSlot();
  PlayerManager::Instance->OnLevelUp.Raise(kDeveloperLevel);
  Save();
}

void PlayerLevel::Save() {
  NetworkManager::Instance->SavePlayerLevel(XP(), Level(),
                                            LogAnswer(this, "Failed to save player level-xp."));
}
