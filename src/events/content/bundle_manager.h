#pragma once

#include "engine/ui/image.h"
#include "events/content/event_content.h"

/// Dresses an event scene from its content asset: the music switches at once and the backdrop shows the
/// asset's background.
class BundleManager final : public engine::Component {
 public:
  static inline Ref<BundleManager> Instance;

  void InitBundle(const EventContentAsset& bundle);

 private:
  void Awake() override { Instance = this; }

  Field<ui::Image> background{this, "background"};
};
