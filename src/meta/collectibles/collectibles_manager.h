#pragma once

#include "engine/scene/component.h"

/// Counts the card packs that the player wins. The game has no album, so none is ever opened.
class CollectiblesManager final : public engine::Component {
 public:
  static inline Ref<CollectiblesManager> Instance;

  /// 0 is a common pack, 1 a rare and 2 an epic one; any other kind adds nothing.
  void AddCardPack(int index);

 private:
  void Awake() override { Instance = this; }
};
