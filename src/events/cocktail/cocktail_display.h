#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "events/shared/event_skin.h"

/// Dresses the game screen in the pictures of the event's content; an image whose picture the content lacks
/// keeps the scene's.
class CocktailEventDisplay final : public engine::Component {
 private:
  void Start() override;

  Fields<ui::Image> clouds{this, "cloud"};
  Fields<ui::Image> mascotBody{this, "mascotBody"};
  Field<ui::Image> table{this, "table"};
  Field<ui::Image> closeUI{this, "closeUI"};
  Field<ui::Image> roundUIBackground{this, "roundUIBackground"};
  Field<ui::Image> finalUIBackground{this, "finalUIBackground"};
  Field<ui::Image> titleIcon{this, "titleIcon"};
};

/// Dresses the party's rewards popup as the clicker's is dressed.
class CocktailRewardPUPDisplay final : public RewardPUPDisplay {};
