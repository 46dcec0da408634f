#pragma once

#include "player/shops/cosmetic_shop.h"

// The three cosmetic shops differ only in what they say, to the player and to analytics.

class AvatarShop final : public CosmeticShop {
 public:
  AvatarShop();

 private:
  std::string RewardText(const Networking::CosmeticItem& item) const override;
  void Report(const std::string& deed, int index) const override;
};

class DauberShop final : public CosmeticShop {
 public:
  DauberShop();

 private:
  std::string RewardText(const Networking::CosmeticItem& item) const override;
  void Report(const std::string& deed, int index) const override;
};

class FramesShop final : public CosmeticShop {
 public:
  FramesShop();

 private:
  std::string RewardText(const Networking::CosmeticItem& item) const override;
};
