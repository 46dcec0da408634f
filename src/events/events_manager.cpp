#include "events/events_manager.h"

#include "engine/loading/registration.h"

const engine::Registration<Quorin::Event::EventsManager> kRegistration("EventsManager");
