#include "bingo/lobby/room_slot.h"

#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"

namespace {

const engine::Registration<RoomSlot> kRegistration("RoomSlot");

}  // namespace

engine::Ref<ui::Element> RoomSlot::GetLockedUIElement() const { return lockedObjectUIElement; }
