#include "events/lobby/event_button.h"

#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/log.h"
#include "events/events_manager.h"

namespace {
const engine::Registration<EventButton> kButton("EventButton",
                                                {{"ButtonIsReady", &EventButton::ButtonIsReady},
                                                 {"EventReady", &EventButton::EventReady}});
const engine::Registration<EventButtonScale> kScale("EventButtonScale",
                                                    {{"ScaleDown", &EventButtonScale::ScaleDown},
                                                     {"ScaleUp", &EventButtonScale::ScaleUp}});
const engine::Registration<EventWelcomePUP> kWelcome("EventWelcomePUP");

constexpr float kBadgeDelay = 1, kBadgeShown = 2;
}  // namespace

void EventButton::Awake() { SetShown(false); }

void EventButton::SetShown(bool shown) {
  GetNode().SetScale(shown ? 1.0F : 0.0F);
  // A hidden button is not there at all, for touch and for the play scripts alike.
  button->GetNode().SetActive(shown);
}

void EventButton::EventReady() { notif = Run(ShowNotif()); }

engine::Sequence EventButton::ShowNotif() {
  if (!buttonNotif) co_return;
  co_await Wait(kBadgeDelay);
  if (notifIsShown) co_await Wait(0);
  notifIsShown = true;
  buttonNotif->Show();
  co_await Wait(kBadgeShown);
  notifIsShown = false;
  buttonNotif->Hide();
}

void EventWelcomePUP::OpenFor(const std::string& id) {
  eventID = id;
  // Tells, in the log, which countdowns the popup had to choose from.
  for (const Quorin::Event::EventTimer& timer : Quorin::Event::EventsManager::Instance->EventTimers()) {
    engine::Log::Info("ObhEventid : " + timer.eventID);
  }
  ui::MenuManager::Instance->OpenPopup(*popup);
}

void EventWelcomePUP::Update() {
  if (!popup->Visible()) return;
  // Looked up each frame, so that a popup queued before its event existed still finds its countdown.
  const Quorin::Event::EventTimer* timer = Quorin::Event::EventsManager::Instance->FindTimer(eventID);
  timerLeft->SetText(timer ? timer->digitalTime : std::string());
}
