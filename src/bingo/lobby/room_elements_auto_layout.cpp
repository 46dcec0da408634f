/*
 * Spaces a row of nodes evenly, taking the gap from the first two.
 */
#include "bingo/lobby/room_elements_auto_layout.h"

#include "engine/loading/registration.h"

namespace {

const engine::Registration<RoomElementsAutoLayout> kRegistration("RoomElementsAutoLayout",
                                                                 {{"SortElements",
                                                                   &RoomElementsAutoLayout::SortElements}});

}  // namespace

void RoomElementsAutoLayout::SortElements() {
  // First nodes at x 10 and 30 give a step of 20, so the third lands at 50 and the fourth at 70.
  const engine::Vec2 step{Elements[1]->LocalPosition().x - Elements[0]->LocalPosition().x, 0};
  for (int index = 2; index < Elements.Count(); ++index) {
    Elements[index]->SetLocalPosition(Elements[index - 1]->LocalPosition() + step);
  }
}
