/*
 * Runs the power-up bar through the events of a round. When a session is initialized the bar is
 * built from the player's stock, daubs then charge the next power-up, and firing it applies the
 * effect, takes it from stock, starts a cooldown and draws another. A power-up's position in
 * allPowerups is also its slot in the pool, while availablePowerups holds those that may still
 * come next. An empty nextPowerupID means that nothing can be charged or fired. Buying a pack
 * rebuilds the bar in mid-round, so the building code must respect what has already been used.
 */
#include "bingo/powerups/powerups_manager.h"

#include <algorithm>
#include <numeric>

#include "bingo/cards/bingo_card.h"
#include "bingo/cards/card_slot.h"
#include "bingo/powerups/powerup_effects.h"
#include "bingo/powerups/powerup_meter.h"
#include "bingo/powerups/powerup_slot.h"
#include "bingo/powerups/powerup_storage.h"
#include "bingo/powerups/powerups_settings.h"
#include "bingo/round/bingo_manager.h"
#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/system/holds.h"
#include "engine/system/random.h"
#include "player/player_manager.h"
#include "player/wallet/currency_manager.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/audio/sfx_storage.h"

namespace {

using Speeds = BingoManager::AnnouncerSpeeds;

const engine::Registration<PowerUpsManager> kRegistration(
    "PowerUpsManager", {{"FireNextPowerup", &PowerUpsManager::FireNextPowerup},
                        {"BuyPowerupsInGamePack", &PowerUpsManager::BuyPowerupsInGamePack}});

/// What a slow caller adds to the cooldown, and a fast one takes off.
constexpr float kSpeedStepSeconds = 2;
/// The tutorial stops its calls for the power-up after this many daubs.
constexpr int kTutorialDaubs = 3;

using engine::Holds;

}  // namespace

PowerUpsManager::PowerUpsManager() = default;

void PowerUpsManager::Start() {
  RoundEvents& rounds = Round::Any();
  rounds.SessionInitialized.Subscribe(this, [this](const SessionProperties&) { Initialize(); });
  rounds.DaubMade.Subscribe(this, &PowerUpsManager::OnDaubMade);
  rounds.SessionCompleted.Subscribe(this, [this](int, int, int) { SendPowerupsAnalytics(); });
  rounds.SessionCleared.Subscribe(this, &PowerUpsManager::ClearData);
}

// At least 1, because the charge is divided by this value and a bar that needed 0 daubs would
// count as charged at once.
void PowerUpsManager::SetDaubsNeededToFire(int value) { daubsNeededToFire = std::max(value, 1); }

void PowerUpsManager::Initialize() {
  PowerupsSettings::ApplyChargeTuning();
  // The cap must follow ApplyChargeTuning, which writes the same field. A tuned value of 5 becomes
  // 3 here, and 2 stays 2.
  if (Round::Current().IsTutorial()) daubsNeededToFire = std::min(daubsNeededToFire, kTutorialDaubs);
  BuildBar();
}

void PowerUpsManager::BuildBar() {
  const PowerupStorage& storage = *PowerupStorage::Instance;
  const bool tutorial = Round::Current().IsTutorial();
  std::vector<std::string> offered = storage.GetAvailablePowerups();
  const std::string singleDaub = PowerupId(PowerUpTypes::SingleDaub);
  // It goes in at the front because the loop below takes no more ids once the slots run out.
  if (tutorial && !Holds(offered, singleDaub)) offered.insert(offered.begin(), singleDaub);

  allPowerups.clear();
  availablePowerups.clear();
  for (const std::string& id : offered) {
    const bool fits = allPowerups.size() < powerupSlotsPool.size();
    // Ids without a slot left, unknown to the vault or already on the bar are passed over. The
    // next slot is the current size of allPowerups, so a skipped id leaves no gap: A, an unknown
    // id and B take slots 0 and 1.
    if (!fits || !storage.GetSpecificPowerupFromVault(id) || Holds(allPowerups, id)) continue;
    powerupSlotsPool[allPowerups.size()]->InitializeSlot(id);
    allPowerups.push_back(id);
    // The tutorial needs no stock. The check for the round matters when a purchase rebuilds the
    // bar, or a double payout that has already fired would become available again.
    if ((tutorial || storage.GetPowerupAmount(id) > 0) && !IsUsedUpForRound(id))
      availablePowerups.push_back(id);
  }
  for (size_t slot = 0; slot < powerupSlotsPool.size(); ++slot)
    powerupSlotsPool[slot]->SetActive(slot < allPowerups.size());

  // A rebuild after a purchase also discards the charge collected so far.
  daubProgress = 0;
  meter->Reset();
  RefreshSlots();
  PickRandomPowerup();
}

void PowerUpsManager::RefreshSlots() {
  for (const std::string& id : allPowerups) {
    SlotOf(id)->Activate(PowerupStorage::Instance->GetPowerupAmount(id));
    // Greying comes after Activate, so a power-up that is used up for the round still gets its
    // count but ends up inactive.
    if (!Holds(availablePowerups, id)) SlotOf(id)->Deactivate();
  }
}

PowerUpSlot* PowerUpsManager::SlotOf(std::string_view id) const {
  // The index found here is valid for the pool because BuildBar fills both in step.
  const auto found = std::ranges::find(allPowerups, id);
  return found == allPowerups.end() ? nullptr : powerupSlotsPool[found - allPowerups.begin()].Get();
}

void PowerUpsManager::OpenSlots() { powerupSlotsUIE->Show(); }

void PowerUpsManager::PickRandomPowerup() {
  if (availablePowerups.empty()) {
    // Clearing the id is what makes OnDaubMade and FireNextPowerup return early until a pack is
    // bought or a new session builds the bar.
    nextPowerupID.clear();
    meter->OfferPack(powerupPriceInGame);
    AnalyticsTracker::Instance->OutOfPowerup();
    return;
  }
  // The upper bound is excluded, so three ids give an index from 0 to 2. An id is listed once
  // however many the player owns, so stock does not weigh the draw.
  AssignNextPowerup(
      availablePowerups[engine::Random::Game().Range(0, static_cast<int>(availablePowerups.size()))]);
}

// The charge is left as it is, so changing the choice costs no daubs.
void PowerUpsManager::SelectNextPowerup(const std::string& pID) {
  if (!Holds(availablePowerups, pID)) return;
  AssignNextPowerup(pID);
  powerupSlotsUIE->Hide();
}

// The id must be on the bar and in the vault, since both lookups are dereferenced unchecked. Both
// callers take it from availablePowerups, which BuildBar has filtered for that.
void PowerUpsManager::AssignNextPowerup(const std::string& powerupID) {
  const PowerupStorage& storage = *PowerupStorage::Instance;
  nextPowerupID = powerupID;
  for (const Ref<PowerUpSlot>& slot : powerupSlotsPool) slot->DeSelect();
  SlotOf(powerupID)->Select();
  meter->ShowNext(*storage.GetSpecificPowerupFromVault(powerupID), storage.GetPowerupAmount(powerupID));
}

void PowerUpsManager::OnDaubMade(BingoCard& card, int /*slotIndex*/, bool /*reward*/) {
  // Daubs made during the cooldown, or on top of a full charge, are not saved for the next
  // power-up.
  if (nextPowerupID.empty() || coolingDown.IsRunning() || IsCharged()) return;
  ++daubProgress;
  const Round& round = card.GetRound();
  // With the auto-daub helper the power-up fires by itself on the daub that fills it, skipping the
  // sound and the charged display. In the tutorial the player still has to fire it.
  if (IsCharged() && round.autoDaubHelper() && !round.IsTutorial()) return FireNextPowerup();
  if (IsCharged()) {
    SFXStorage::Instance->PlayPowerupFilled();
    meter->ShowCharged();
  }
  // The casts keep the fraction: 1 daub of 3 shows a third, where integer division would show 0
  // until the end.
  meter->AnimateCharge(float(daubProgress) / float(daubsNeededToFire));
}

void PowerUpsManager::FireNextPowerup() {
  // A power-up fired once the round is over would be spent on nothing.
  if (nextPowerupID.empty() || !IsCharged() || Round::Current().IsFinished()) return;
  // A copy, because a listener of PowerupExecuted may choose another power-up before this one is
  // taken from stock.
  const std::string id = nextPowerupID;
  // An id that matches no kind fires, and is counted, as a single daub.
  const PowerUpTypes kind = PowerupKind(id).value_or(PowerUpTypes::SingleDaub);
  const bool tutorial = Round::Current().IsTutorial();
  SFXStorage::Instance->PlayPowerupUsed();
  ++powerupUsedInRound;
  ++usedInRound.at(static_cast<size_t>(kind));
  daubProgress = 0;
  meter->Reset();
  powerupSlotsUIE->Hide();
  // The charge is emptied and the cooldown started before the effect is applied, so a DaubMade
  // raised by the effect adds nothing to the next charge. The meter shows what remains: a quarter
  // of the way through, 0.75.
  coolingDown = Run(engine::Animate(CooldownDuration(), [this](float t) { meter->ShowCooldown(1 - t); }));

  const auto reached = effects->Apply(kind, meter->Muzzle());
  if (kind != PowerUpTypes::SuperCharger && kind != PowerUpTypes::Wild) PowerupExecuted.Raise(kind, reached);

  PowerupStorage& storage = *PowerupStorage::Instance;
  if (!tutorial) storage.PowerupUsed(id);
  // Stock and the count for the round must both be up to date here. The tutorial takes nothing
  // from stock, yet a power-up the player owns none of still leaves the list after one shot.
  if (storage.GetPowerupAmount(id) == 0 || IsUsedUpForRound(id)) std::erase(availablePowerups, id);
  RefreshSlots();
  PickRandomPowerup();
  PlayerManager::Instance->RecordPowerupUsed();
}

bool PowerUpsManager::IsUsedUpForRound(std::string_view id) const {
  const auto kind = PowerupKind(id);
  // An id without a kind compares unequal to both, so the dereference below is reached only when
  // there is a value.
  const bool onceARound = kind == PowerUpTypes::DoubleXP || kind == PowerUpTypes::DoublePayout;
  return onceARound && usedInRound.at(static_cast<size_t>(*kind)) > 0;
}

// With a normal cooldown of 15 seconds, a slow caller gives 17 and a fast one 13. A speed outside
// the enumeration counts as normal.
float PowerUpsManager::CooldownDuration() const {
  switch (static_cast<Speeds>(callerSpeed)) {
    case Speeds::Slow:
      return defaultSpeed + kSpeedStepSeconds;
    case Speeds::Fast:
      return defaultSpeed - kSpeedStepSeconds;
    default:
      return defaultSpeed;
  }
}

void PowerUpsManager::BuyPowerupsInGamePack() {
  CurrencyManager& wallet = *CurrencyManager::Instance;
  if (Round::Current().IsFinished() || !wallet.CanPayCoins(powerupPriceInGame, /*showWarningPopup=*/true))
    return;
  // Rooms are indexed from 0 but reported from 1.
  const int room = Round::Current().GetCurrentRoomProperties().RoomIndex + 1;
  constexpr Place kPlace = Place::buyPowerupsInGame;
  wallet.ConsumeCoins(
      powerupPriceInGame, "powerupPack_ingame",
      {.reason = Reason::DuringRound, .place = kPlace, .room = room, .item = Item::DuringRound});
  PowerupStorage::Instance->AddRandomPowerups(
      {.common = 1, .super = 1}, {.reason = Reason::DuringRound, .place = kPlace, .item = Item::DuringRound});
  // Has to follow the purchase, as it reads the new stock to decide what is available.
  BuildBar();
  AnalyticsTracker::Instance->RecordNormalEvent("buy_powerups_ingame");
}

void PowerUpsManager::SendPowerupsAnalytics() {
  // The sum comes from the counts by kind because powerupUsedInRound may already be zero when the
  // session completes. ClearData empties these counts, so it must run later.
  const int totalPowerupsUsedInRound = std::accumulate(usedInRound.begin(), usedInRound.end(), 0);
  AnalyticsTracker::Instance->RecordResourceEventSink(
      "powerups", totalPowerupsUsedInRound, {.place = Place::duringRound, .item = Item::DuringRound});
}

void PowerUpsManager::ClearData() {
  effects->Cancel();
  // The cooldown is stopped before the meter is reset, or its next step would draw over the reset
  // meter. The charge itself stays until BuildBar zeroes it; with no next power-up, daubs are
  // ignored meanwhile.
  coolingDown.Stop();
  availablePowerups.clear();
  nextPowerupID.clear();
  ResetPowerupsUsedCount();
  powerupUsedInRound = 0;
  callerSpeed = static_cast<int>(Speeds::Normal);
  meter->Reset();
  powerupSlotsUIE->HideImmediate();
}
