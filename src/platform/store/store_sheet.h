#pragma once

#include "engine/scene/component.h"

namespace ui {
class Group;
class Text;
}  // namespace ui

namespace platform {

struct StoreProduct;

/// The sandbox sheet that stands in for the store's own dialog. It lies over everything, the loading overlay
/// included, and leaves the game's menus and popups as they are.
class StoreSheet final : public engine::Component {
 public:
  StoreSheet();

  /// Asks whether to buy. A new question cancels the open one.
  static void Ask(const StoreProduct& product, engine::Callback<bool> done);

  void Buy() { Finish(true); }
  void Cancel() { Finish(false); }

 private:
  void Finish(bool bought);

  Field<ui::Group> sheet{this, "storeSheet"};
  Field<ui::Text> title{this, "storeProduct"};
  Field<ui::Text> price{this, "storePrice"};
  engine::Callback<bool> answer;
};

}  // namespace platform
