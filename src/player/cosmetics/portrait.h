#pragma once

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

namespace ui {
class Image;
}

/// An avatar in its frame: `<Portrait prefab="portrait" size="96"/>`. With `own="true"` it always shows the
/// player's.
class Portrait final : public engine::Component {
 public:
  /// An index outside its list shows the first item.
  void Show(int avatarIndex, int frameIndex);
  void Show(const engine::Picture& avatarPicture, const engine::Picture& framePicture);

 private:
  void Start() override;
  void ShowOwn();

  Setting<bool> own{this, "own"};
  Field<ui::Image> avatar{this, "avatar"};
  Field<ui::Image> frame{this, "frame"};
};
