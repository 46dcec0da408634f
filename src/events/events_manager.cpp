/*
 * Turns the login's event records into lobby buttons, countdowns and welcome popups, and opens one
 * event scene at a time over the lobby. The login only stores the records; a later showing of the
 * lobby menu checks them, fills the event and timer lists in step and binds the buttons. Update
 * then counts the active timers down and moves their events from WAITING to PLAYING to ENDED. A
 * press runs through LoadEvent, the content fetch and OpenEventScene, while sceneBusy blocks
 * further presses until the load fails or Leaving has finished.
 */
#include "events/events_manager.h"

#include <algorithm>
#include <cmath>

#include "backend/network_manager.h"
#include "backend/results.h"
#include "engine/loading/registration.h"
#include "engine/loading/scenes.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/files.h"
#include "engine/system/log.h"
#include "engine/system/prefs.h"
#include "engine/system/time.h"
#include "events/clicker/clicker_tools.h"
#include "events/content/bundle_manager.h"
#include "events/content/event_content_store.h"
#include "events/lobby/event_button.h"
#include "events/progress/send_event_data.h"
#include "events/round_tables.h"
#include "player/player_manager.h"
#include "shell/dialogs/dialogue_popups.h"
#include "shell/dialogs/global_popup.h"
#include "shell/dialogs/stackable_popups_manager.h"
#include "shell/foundations/debugger.h"
#include "shell/localization/localization_manager.h"
#include "shell/settings/settings_manager.h"

namespace Quorin::Event {
namespace {

const engine::Registration<EventsManager> kRegistration("EventsManager");
const engine::Registration<ButtonImage> kButtonImage("ButtonImage");

constexpr int kEventsLevel = 5;
constexpr const char* kPopupDay = "EVENT_POPUP_DAY";
constexpr std::int64_t kSecondsADay = 86400;

using State = Events::EventState;
using Networking::NetworkData;

/// The record's times, when all three are there.
struct Times {
  std::int64_t endTime, remainingTime;
  State state;
};

std::optional<Times> TimesOf(const NetworkData& record) {
  const auto end = record.GetLong("endTime");
  const auto remaining = record.GetLong("remainingTime");
  const auto state = record.GetInt("state");
  // The range test must come before the cast: 0, 1 and 2 are WAITING, PLAYING and ENDED in the
  // enum's order.
  if (!end || !remaining || !state || *state < 0 || *state > 2) return std::nullopt;
  return Times{*end, *remaining, static_cast<State>(*state)};
}

/// Checks a record whole before any of it is set up; the reason is logged by the caller.
std::optional<std::string> Fault(const NetworkData& record, const NetworkData& data) {
  const std::string id = record.GetString("id").value_or("");
  const std::string name = record.GetString("name").value_or("");
  if (id.empty()) return "it has no id";
  if (!TimesOf(record)) return "its times are missing";
  // A name of neither kind is no fault: it skips the type and table checks, and SetUpRecord then
  // gives the event a timer that stands still.
  const std::optional<EventKindInfo> kind = KindByName(name);
  const std::string type = data.GetString("type").value_or("");
  if (kind && type.find(kind->typeText) == std::string::npos) return "its type is not its name's kind";
  std::string why;
  if (kind && kind->kind == EventKind::Clicker && !ReadClickerTables(data, &why)) return why;
  if (kind && kind->kind == EventKind::Cocktail && !ReadCocktailTables(data, &why)) return why;
  return std::nullopt;
}

}  // namespace

std::int64_t EventsManager::UnixTimeNow() { return static_cast<std::int64_t>(engine::Time::UnixSeconds()); }

void EventsManager::Awake() {
  Instance = this;
  lobbyMenu->OnShow.Subscribe(this, &EventsManager::OnLobbyMenuShow);
}

void EventsManager::Start() {
  PlayerManager::Instance->OnPlayerLogin.Subscribe(this, &EventsManager::OnPlayerLogin);
  SettingsManager::Instance->OnProgressReset.Subscribe(this, &EventsManager::RemoveEventsProgress);
}

// Sends one removal for each set-up event, ended ones included; before the setup the list is empty
// and nothing is sent.
void EventsManager::RemoveEventsProgress() {
  for (const Events& event : activeEventList) {
    Networking::NetworkManager::Instance->RemoveEventData(
        event.id, {this, [](const auto&) { engine::Log::Info("Event Data Removed!"); }});
  }
}

// Only stores the records; a login from explicit linking, or one without script data, leaves the
// stored list as it was.
void EventsManager::OnPlayerLogin(const Networking::IAccountDetailsData& details, bool explicitLinking) {
  if (explicitLinking || !details.ScriptData) return;
  activeEvents = details.ScriptData->GetDataList("events");
}

// The order matters: popups are queued only after the check has set activeEventsLoaded and tied
// them to their events.
void EventsManager::OnLobbyMenuShow() {
  CheckActiveEvents();
  QueueWelcomePopups();
}

void EventsManager::CheckActiveEvents() {
  if (!activeEvents || activeEventsLoaded) return;
  // Returns before the flag is set, so a player below level 5 is checked again when the lobby next
  // shows. Once set, the flag keeps a second run from appending every event again.
  if (PlayerManager::Instance->Level() < kEventsLevel) return;
  activeEventsLoaded = true;
  for (int i = 0; i < std::ssize(*activeEvents); ++i) {
    const NetworkData& record = (*activeEvents)[i];
    engine::Log::Info("ActiveEvents : " + record.JSON());
    if (i >= eventButtonList.Count()) {
      Quorin::Debugger::Warm("More events than lobby buttons; the rest are left out.");
      break;
    }
    const Networking::OptionalData data = record.GetData("data");
    if (!data) break;
    if (const std::optional<std::string> fault = Fault(record, *data)) {
      Quorin::Debugger::Error("The event " + record.GetString("id").value_or("") + " is left out: " + *fault);
      // Stopping here, rather than skipping, keeps i equal to the event's position in
      // activeEventList, which Tick and LoadEvent use as their index. If the second of three
      // records has a fault, only the first is set up.
      break;
    }
    SetUpRecord(record, i);
  }
  InitEventButtons();
  DeliverOwedClickerTools();
  EventsSetUp.Raise();
}

// Sends only if the clicker event is already PLAYING at this moment; Tick does not call this when
// a waiting event starts.
void EventsManager::DeliverOwedClickerTools() {
  const bool playing = std::ranges::any_of(activeEventList, [&](const Events& event) {
    return event.name == clickerEventName && event.eventState == State::PLAYING;
  });
  if (!playing || clickerGameEventID.empty() || ClickerTools::Owed() <= 0 || !SendEventData::Instance) return;
  SendEventData::Instance->GetAndSendClickerEventData(clickerGameEventID, [](bool /*delivered*/) {});
}

// Needs a record that Fault has passed and an i below the number of buttons, since the times and
// tables are dereferenced here without a test.
void EventsManager::SetUpRecord(const NetworkData& record, int i) {
  const Times times = *TimesOf(record);
  const NetworkData data = record.Child("data");
  Events event;
  event.index = i;
  event.id = record.GetString("id").value_or("");
  event.name = record.GetString("name").value_or("");
  event.type = data.GetString("type").value_or("");
  event.endDate = times.endTime;
  event.remaining = times.remainingTime;
  event.eventState = times.state;

  EventTimer timer;
  timer.remaningTime = double(times.remainingTime);
  // For a waiting event, remainingTime runs to the start, so the rest is the play length: with now
  // 1000, remaining 200 and end 1500 it is 300 seconds. Tick loads it into the countdown at the
  // start.
  timer.endTime =
      times.state == State::WAITING ? times.endTime - UnixTimeNow() - times.remainingTime : times.endTime;
  timer.index = i;
  timer.eventID = event.id;
  timer.eventButton = eventButtonList[i];
  EventButton& button = *eventButtonList[i];
  button.index = i;
  button.eventID = event.id;
  event.btns.emplace_back(&button.GetNode());

  const std::optional<EventKindInfo> kind = KindByName(event.name);
  // An event that ended before the login keeps its place in the list, and nothing else.
  if (times.state == State::ENDED || !kind) {
    timer.active = false;
  } else if (kind->kind == EventKind::Clicker) {
    clickerGameEventID = event.id;
    DownloadEventData::GetEventRoundData(*ReadClickerTables(data));
  } else {
    cocktailEventID = event.id;
    DownloadEventData::GetCocktailEventRoundData(*ReadCocktailTables(data));
    cocktailEventIsReady = true;
  }
  eventTimers.push_back(timer);
  activeEventList.push_back(std::move(event));
}

void EventsManager::InitEventButtons() {
  for (Events& event : activeEventList) {
    for (const Ref<EventWelcomePUP>& popup : eventsWelcomePUP) {
      // A popup's type may name several event types, so it is searched for the event's own. An
      // empty type is refused because it would be found in any text. If several popups match, the
      // last one stays.
      if (popup->Type().find(event.type) != std::string::npos && !event.type.empty()) event.popups = popup;
    }
    engine::Log::Info("BtnName Eventname kaç : " + event.name);
    // Written now, so that the daily queue's popup shows the right countdown.
    if (event.popups && event.eventState != State::ENDED) event.popups->eventID = event.id;
    if (event.eventState == State::ENDED) continue;
    for (const Ref<ButtonImage>& skin : buttonImages) {
      if (event.name.find(*skin->name) == std::string::npos) continue;
      EventButton& button = *eventButtonList[event.index];
      // Named after its kind, so that a press can be told apart from the other event's.
      button.Button().GetNode().SetId(event.type + "BTN");
      button.SetSkin(skin->buttonBg);
      button.SetShown(true);
      // The press comes long after this loop, so the handler keeps its own copies of the name,
      // index and id.
      button.Button().onClick.Subscribe(this, [this, name = event.name, index = event.index, id = event.id] {
        LoadEvent(name, index, id);
      });
      // The first matching skin wins; going on could subscribe the press twice.
      break;
    }
  }
}

void EventsManager::QueueWelcomePopups() {
  if (popupIsShown || !activeEventsLoaded) return;
  // Whole days since the Unix epoch: 1700000000 / 86400 gives 19675. The day is stored before the
  // loop, so it counts as used even if no event has a popup to queue.
  const int today = static_cast<int>(UnixTimeNow() / kSecondsADay);
  if (engine::Prefs::GetInt(kPopupDay, 0) >= today) return;
  engine::Prefs::SetInt(kPopupDay, today);
  for (const Events& event : activeEventList) {
    popupIsShown = true;
    if (event.eventState == State::ENDED || !event.popups) continue;
    StackablePopupsManager::Instance->AddPopup(&event.popups->Popup());
  }
}

void EventsManager::Update() {
  const float frameTime = engine::Time::Delta();
  for (EventTimer& timer : eventTimers) {
    if (timer.active) Tick(timer, frameTime);
  }
}

void EventsManager::Tick(EventTimer& timer, float frameTime) {
  Events& event = activeEventList.at(timer.index);
  // The start takes a frame of its own: the play length replaces the wait, and counting goes on in
  // the next frame.
  if (timer.remaningTime <= 0 && event.eventState == State::WAITING) {
    event.eventState = State::PLAYING;
    timer.state = 1;
    timer.remaningTime = double(timer.endTime);
    event.endDate = timer.endTime;
    return;
  }
  if (timer.remaningTime <= 0 && event.eventState == State::PLAYING) {
    event.eventState = State::ENDED;
    if (timer.eventButton) timer.eventButton->SetShown(false);
    timer.remaningTime = 0;
    timer.active = false;
    return;
  }
  timer.CountDown(frameTime);
  const std::string text = EventTimer::GetTime(timer.remaningTime);
  // The button's text is set only when the countdown reads differently. digitalTime keeps the real
  // countdown even while the button says "Coming Soon", because the welcome popup shows it.
  if (text == timer.digitalTime) return;
  timer.digitalTime = text;
  if (timer.eventButton) {
    timer.eventButton->SetTimerText(event.eventState == State::PLAYING ? text : Translate("Coming Soon"));
  }
}

// An empty id matches nothing. The pointer leads into eventTimers, so it must not be kept while
// events are being set up, as growth can move the elements.
const EventTimer* EventsManager::FindTimer(const std::string& id) const {
  for (const EventTimer& timer : eventTimers) {
    if (timer.eventID == id && !id.empty()) return &timer;
  }
  return nullptr;
}

void EventsManager::LoadEvent(std::string eventName, int index, std::string id) {
  if (sceneBusy || index < 0 || index >= std::ssize(activeEventList)) return;
  const Events& event = activeEventList[index];
  if (event.eventState == State::WAITING) {
    if (event.popups) event.popups->OpenFor(id);
    return;
  }
  if (event.eventState == State::ENDED) return;
  const std::optional<EventKindInfo> kind = KindByName(eventName);
  if (!kind) return;
  // From here until LoadFailed or Leaving clears it, further presses are ignored. A new way out of
  // the load must clear it too, or no event opens again.
  sceneBusy = true;
  GlobalPopup::Instance->LoadingShow();
  calledEventIndex = index;
  calledEventID = id;
  EventContentStore::Fetch(eventName, std::string(kind->typeText), this,
                           [this, eventName, kind = *kind](std::shared_ptr<const EventContentAsset> asset) {
                             if (!asset) return LoadFailed(eventName);
                             calledContent = asset;
                             loading = Run(OpenEventScene(asset, kind));
                           });
}

std::optional<std::string> EventsManager::GetDownloadError(const std::string& eventName) const {
  return EventContentStore::DownloadError(eventName);
}

// The error text goes only to the log, and the player sees a fixed message. Without an error text,
// the server did answer but gave no content that could be used.
void EventsManager::LoadFailed(const std::string& eventName) {
  const std::optional<std::string> error = GetDownloadError(eventName);
  Quorin::Debugger::Log("Bundle failed :" + (error ? " " + *error : std::string()));
  DialoguePopups::Instance->OpenOKPopup(
      "EVENT NOT LOADED",
      "Failed to connect to the server, please check your internet connection and try again.");
  GlobalPopup::Instance->LoadingHide();
  sceneBusy = false;
}

// The parameters are taken by value because the coroutine goes on after the fetch callback has
// returned, when references to its locals would dangle.
engine::Sequence EventsManager::OpenEventScene(std::shared_ptr<const EventContentAsset> bundle,
                                               EventKindInfo kind) {
  const std::string scene(kind.scene);
  const std::shared_ptr<engine::SceneLoad> load =
      engine::Scenes::LoadAsync(scene, engine::Scenes::Mode::Additive);
  while (!load->done) co_await Wait(0);
  SceneOpened(scene);
  GlobalPopup::Instance->LoadingHide();
  if (BundleManager::Instance) BundleManager::Instance->InitBundle(*bundle);
}

void EventsManager::LeaveEventScene(std::function<void()> done) {
  if (leaving || activeScene.empty()) return;
  leaving = true;
  // The exchange empties activeScene at once, so it already reads empty while the scene is being
  // unloaded.
  loading = Run(Leaving(std::exchange(activeScene, {}), std::move(done)));
}

engine::Sequence EventsManager::Leaving(std::string scene, std::function<void()> done) {
  ui::MenuManager::Instance->OpenMenu(*lobbyMenu);
  engine::Scenes::Unload(scene);
  // The unload takes effect at the end of the frame.
  co_await Wait(0);
  // Both flags are cleared before done runs, so that done may open another event at once.
  leaving = false;
  sceneBusy = false;
  if (done) done();
}

}  // namespace Quorin::Event
