#pragma once

#include "player/shops/cosmetic_shop.h"

// The three cosmetic shops differ only in what they say, to the player and to analytics, and in the names of
// their operations.

class AvatarShop final : public CosmeticShop {
 public:
  AvatarShop();

  void RequestToBuyAvatar(int avatarIndex) { RequestToBuy(avatarIndex); }
  void BuyRequestedAvatar() { BuyRequested(); }
  void UseAvatar(int avatarIndex) { Use(avatarIndex); }
  void RequestToUnlockAvatarByAd(int avatarIndex) { RequestToUnlockByAd(avatarIndex); }
  void OnAvatarVideoReceived() { OnVideoReceived(); }
  void UnlockAllAvatars() { UnlockAll(); }
  /// Tile 0 shows the player's photo when there is one.
  void UpdateAvatarSlot(int slotIndex, const engine::Picture& newAvatar) { UpdateSlot(slotIndex, newAvatar); }

 private:
  std::string RewardText(const CosmeticShopSlot& slot) const override;
  void Report(Deed deed, int index) const override;
};

class DauberShop final : public CosmeticShop {
 public:
  DauberShop();

  void RequestToBuyDauber(int dauberIndex) { RequestToBuy(dauberIndex); }
  void BuyRequestedDauber() { BuyRequested(); }
  void UseDauber(int dauberIndex) { Use(dauberIndex); }
  void RequestToUnlockDauberByAd(int dauberIndex) { RequestToUnlockByAd(dauberIndex); }
  void OnDauberVideoReceived() { OnVideoReceived(); }
  void UnlockAllDaubbers() { UnlockAll(); }

 private:
  std::string RewardText(const CosmeticShopSlot& slot) const override;
  void Report(Deed deed, int index) const override;
};

/// Its sales and uses are not reported.
class FramesShop final : public CosmeticShop {
 public:
  FramesShop();

  void RequestToBuyFrame(int frameIndex) { RequestToBuy(frameIndex); }
  void BuyRequestedFrame() { BuyRequested(); }
  void UseFrame(int frameIndex) { Use(frameIndex); }
  void RequestToUnlockFrameByAd(int frameIndex) { RequestToUnlockByAd(frameIndex); }
  void OnFrameVideoReceived() { OnVideoReceived(); }
  void UnlockAllFrames() { UnlockAll(); }

 private:
  std::string RewardText(const CosmeticShopSlot& slot) const override;
};
