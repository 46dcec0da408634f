/*
 * Fills a cosmetic panel with tiles and carries out buying, using and watching a video for an
 * item. Each show of the panel walks the catalogue again, and one index stands for the same item
 * in the catalogue, the tiles and the player's collection. Buying and videos take two steps, with
 * the chosen index kept in a field between them. Selecting goes through the player manager and
 * then redraws the state of every tile.
 */
#include "player/shops/cosmetic_shop.h"

#include "engine/menus/menu_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "player/cosmetics/player_cosmetics.h"
#include "player/player_manager.h"
#include "player/shops/cosmetic_shop_slot.h"
#include "player/wallet/currency_manager.h"
#include "shell/audio/sfx_storage.h"
#include "shell/dialogs/dialogue_popups.h"
#include "store/ads/admanager.h"
#include "store/ads/rewarded_video_container.h"

using Networking::CosmeticItem;

CosmeticShop::CosmeticShop(Trade trade)
    : trade(trade),
      myUIE(this, "myUIE"),
      slotTemplate(this, "slotTemplate"),
      purchaseConfirmation(this, "purchaseConfirmation"),
      purchaseConfirmationPriceTXT(this, "purchaseConfirmationPriceTXT"),
      purchaseConfirmationIMG(this, "purchaseConfirmationIMG") {}

void CosmeticShop::Start() { myUIE->OnShow.Subscribe(this, &CosmeticShop::OnUIEShow); }

CosmeticCollection& CosmeticShop::Collection() const {
  return PlayerManager::Instance->Cosmetics().Of(trade.kind);
}

// The click handlers capture the index by value, so a tile must keep its position in `slots` for
// as long as it lives.
CosmeticShopSlot& CosmeticShop::AddSlot(int index) {
  CosmeticShopSlot& slot =
      *slots.emplace_back(slotTemplate->Clone(*slotTemplate->Parent()).Get<CosmeticShopSlot>());
  slot.UnlockedObject->onClick.Subscribe(this, [this, index] { Use(index); });
  slot.LockedObject->onClick.Subscribe(this, [this, index] { RequestToBuy(index); });
  slot.AdComponents->videoWatchButton->onClick.Subscribe(this, [this, index] { RequestToUnlockByAd(index); });
  return slot;
}

void CosmeticShop::OnUIEShow() {
  for (int index = 0; const CosmeticItem& item : CosmeticSlots(trade.kind)) {
    // Tiles from an earlier show are reused and only missing ones are cloned; with 8 tiles and 10
    // items, two are added. This also keeps handlers from being subscribed twice.
    CosmeticShopSlot& slot = index < std::ssize(slots) ? *slots[index] : AddSlot(index);
    slot.SetItem(item);
    UpdateSlot(index, PlayerManager::Instance->Cosmetics().OwnPicture(trade.kind, index));
    // An item that needs a video stays locked even at price 0.
    if (item.price <= 0 && !item.useAdToUnlock) (*PlayerManager::Instance.*trade.unlock)(index);
    ++index;
  }
  ShowStates();
}

void CosmeticShop::UpdateSlot(int index, const engine::Picture& picture) {
  slots.at(index)->SetPicture(picture);
}

void CosmeticShop::ShowStates() {
  for (int index = 0; const auto& slot : slots) {
    // Being selected is tested before being unlocked, because an item won by video is in use
    // without being unlocked.
    if (index == Collection().Selected()) {
      slot->SetAsInUse();
    } else if (Collection().IsUnlocked(index)) {
      slot->SetAsUnlocked();
    } else {
      slot->SetAsLocked();
    }
    ++index;
  }
}

void CosmeticShop::Select(int index) {
  (*PlayerManager::Instance.*trade.select)(index);
  ShowStates();
}

void CosmeticShop::RequestToBuy(int index) {
  const int price = slots.at(index)->GetPrice();
  if (!CurrencyManager::Instance->CanPayCoins(price, true)) return;
  requestedIndex = index;
  purchaseConfirmationPriceTXT->SetNumber(price);
  purchaseConfirmationIMG->SetPicture(Collection().PictureOf(index));
  ui::MenuManager::Instance->OpenPopup(*purchaseConfirmation);
}

void CosmeticShop::BuyRequested() {
  const CosmeticShopSlot& slot = *slots.at(requestedIndex);
  CurrencyManager& wallet = *CurrencyManager::Instance;
  // Checked again because the balance may have changed while the confirmation was open.
  // VirtualPurchaseCoins returns nothing, so without this check a refused payment would still
  // unlock the item.
  if (!wallet.CanPayCoins(slot.GetPrice(), true)) return;
  wallet.VirtualPurchaseCoins(slot.GetPrice(), trade.reasonText, {slot.ItemID(), "Profiles"}, {},
                              {.reason = trade.reason, .place = Place::profile});
  (*PlayerManager::Instance.*trade.unlock)(requestedIndex);
  Select(requestedIndex);
  Report(Deed::Purchased, requestedIndex);
}

void CosmeticShop::Use(int index) {
  Select(index);
  Report(Deed::Used, index);
}

void CosmeticShop::RequestToUnlockByAd(int index) {
  RewardedVideoContainer* video = &*slots.at(index)->AdComponents;
  video->videoWatchButton->SetInteractable(false);
  video->loadingGO->SetActive(true);
  videoIndex = index;
  Admanager::Instance->ShowRewardedAd(
      {this, &CosmeticShop::OnVideoReceived}, {video, &RewardedVideoContainer::OnVideoLoadFailed},
      {video, &RewardedVideoContainer::OnVideoForceClosed}, "", video->noAdsUIE);
}

void CosmeticShop::OnVideoReceived() {
  // The index is copied now, so a video requested before the dialog closes cannot change which
  // item is selected.
  const auto onClosed = [this, index = videoIndex] {
    Select(index);
    SFXStorage::Instance->PlayRewardCelebration();
    afterVideo();
  };
  CosmeticShopSlot& slot = *slots.at(videoIndex);
  DialoguePopups::Instance->OpenAdsOKPopup("Reward Received", RewardText(slot), {this, onClosed});
  slot.AdComponents->OnVideoForceClosed();
}

void CosmeticShop::UnlockAll() {
  for (int index = 0; index < Collection().Count(); ++index) (*PlayerManager::Instance.*trade.unlock)(index);
}
