/*
 * Reparents the node at once and then animates its placement from where it was to the default one,
 * which fills the slot. The `moving` flag marks an unfinished glide, and OnDisable uses it to
 * complete the move.
 */
#include "shell/motion/move_to_rect.h"

#include "engine/effects/curve.h"
#include "engine/loading/registration.h"

namespace {

const engine::Registration<MoveToRect> kRegistration("MoveToRect");

constexpr float kSeconds = 0.35F;

}  // namespace

void MoveToRect::MoveToSlot(Node& slot) {
  Node& node = GetNode();
  const engine::Vec2 scale = node.Scale();
  node.SetParent(slot);
  node.SetScale(scale);  // A slot that is scaled for the moment must not leave its mark.
  moving = true;
  // `from` is read after SetParent, so both ends of the glide are relative to the slot.
  movementEnum = Run(engine::Animate(kSeconds, [this, from = node.GetPlacement()](float t) {
    GetNode().SetPlacement(t < 1 ? Lerp(from, {}, engine::Eased(engine::Ease::InOutQuad, t))
                                 : engine::Placement());
    moving = t < 1;
  }));
  // `moving` is still set here, so this call makes the jump.
  if (!IsActive()) OnDisable();
}

void MoveToRect::OnDisable() {
  if (std::exchange(moving, false)) GetNode().SetPlacement({});
}
