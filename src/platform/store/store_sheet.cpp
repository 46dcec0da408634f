#include "platform/store/store_sheet.h"

#include "engine/loading/registration.h"
#include "engine/loading/scenes.h"
#include "engine/menus/ui_element.h"
#include "engine/ui/text.h"
#include "platform/store/store.h"

namespace platform {
namespace {

const engine::Registration<StoreSheet> kRegistration("StoreSheet", {{"Buy", &StoreSheet::Buy},
                                                                    {"Cancel", &StoreSheet::Cancel}});

}  // namespace

StoreSheet::StoreSheet() = default;

void StoreSheet::Ask(const StoreProduct& product, engine::Callback<bool> done) {
  const Ref<StoreSheet> self = engine::Scenes::Find<StoreSheet>();
  if (!self) return done(false);
  std::exchange(self->answer, done)(false);
  self->title->SetLabel(product.title);
  self->price->SetText(product.PriceText());
  self->sheet->Show();
}

void StoreSheet::Finish(bool bought) {
  sheet->Hide();
  std::exchange(answer, nullptr)(bought);
}

}  // namespace platform
