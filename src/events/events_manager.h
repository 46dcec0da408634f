#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/documents/network_data.h"
#include "engine/menus/menu.h"
#include "engine/scene/component.h"
#include "events/content/event_content.h"
#include "events/event_kinds.h"
#include "events/event_timer.h"

class EventButton;
class EventWelcomePUP;

namespace Networking {
struct IAccountDetailsData;
}

namespace Quorin::Event {

/// One set-up event; kept in the manager's list for the session.
struct Events {
  enum class EventState { WAITING, PLAYING, ENDED };

  std::string name;
  std::string id;
  /// Position of the record in the server list, and the number of its lobby button.
  int index = 0;
  std::string type;
  std::int64_t endDate = 0;
  EventState eventState = EventState::WAITING;
  engine::Ref<EventWelcomePUP> popups;
  std::int64_t remaining = 0;
  std::vector<engine::Ref<engine::Node>> btns;
};

/// A lobby button's skin: the events whose name contains `name` wear `buttonBg`.
class ButtonImage final : public engine::Component {
 public:
  Setting<std::string> name{this, "name"};
  Setting<engine::Picture> buttonBg{this, "buttonBg"};
};

/// Keeps the server's events, counts them down, lights their lobby buttons, queues their welcome popups
/// once a day, and opens an event's scene over the lobby with its content.
class EventsManager final : public engine::Component {
 public:
  static inline Ref<EventsManager> Instance;

  const std::string clickerEventName{kClickerKind.fixedName};
  const std::string cocktailEventName{kCocktailKind.fixedName};
  const std::string clickerEventType{kClickerKind.typeText};
  const std::string cocktailEventType{kCocktailKind.typeText};

  /// Raised when the events have been set up, with or without buttons.
  engine::Event<> EventsSetUp;

  /// The set-up events in the server's order, and their countdowns in the same order.
  const std::vector<Events>& ActiveEvents() const { return activeEventList; }
  const std::vector<EventTimer>& EventTimers() const { return eventTimers; }
  /// The ids of the clicker and the cocktail event that were set up last; empty before.
  const std::string& ClickerGameEventID() const { return clickerGameEventID; }
  const std::string& CocktailEventID() const { return cocktailEventID; }
  /// The index and the id of the event whose scene was opened last.
  int CalledEventIndex() const { return calledEventIndex; }
  const std::string& CalledEventID() const { return calledEventID; }
  void DataSent() { sentData = true; }

  /// The lobby menu that the event scenes hide and reopen.
  ui::Menu& LobbyMenu() const { return *lobbyMenu; }

  /// Sets up the events from the kept list, then binds the buttons.
  void CheckActiveEvents();
  /// Tools that an earlier run owed the running clicker event, a round's among them, reach the server as
  /// soon as the event is set up, without waiting for the scene or the next summary.
  void DeliverOwedClickerTools();
  void InitEventButtons();
  /// A lobby button's press: the welcome popup of a waiting event, else the event's scene.
  void LoadEvent(std::string eventName, int index, std::string id);

  /// The content of the event whose scene was opened last; null before one has opened.
  const std::shared_ptr<const EventContentAsset>& CalledContent() const { return calledContent; }
  /// Why the last content download of `eventName` failed, as the server or the connection said; none when
  /// it was answered.
  std::optional<std::string> GetDownloadError(const std::string& eventName) const;
  /// The countdown of `id`, if any.
  const EventTimer* FindTimer(const std::string& id) const;

  /// What an event scene calls to leave: reopens the lobby menu and unloads the scene. `done` runs once the
  /// unload has finished. A second call during the same leave does nothing.
  void LeaveEventScene(std::function<void()> done = {});

  /// The scene of the open event, or empty.
  const std::string& ActiveScene() const { return activeScene; }
  /// Keeps `scene` as the open event's scene, the one that the next leave unloads.
  void SceneOpened(std::string scene) { activeScene = std::move(scene); }

  static std::int64_t UnixTimeNow();

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnPlayerLogin(const Networking::IAccountDetailsData& details, bool explicitLinking);
  /// Drops the progress of every active event on the server, after the player's progress was reset.
  void RemoveEventsProgress();
  void OnLobbyMenuShow();
  void QueueWelcomePopups();
  void SetUpRecord(const Networking::NetworkData& record, int i);
  void Tick(EventTimer& timer, float frameTime);
  Sequence OpenEventScene(std::shared_ptr<const EventContentAsset> bundle, EventKindInfo kind);
  Sequence Leaving(std::string scene, std::function<void()> done);
  void LoadFailed(const std::string& eventName);

  Field<ui::Menu> lobbyMenu{this, "lobbyMenu"};
  Fields<EventButton> eventButtonList{this, "eventButtonList"};
  Fields<EventWelcomePUP> eventsWelcomePUP{this, "eventsWelcomePUP"};
  Fields<ButtonImage> buttonImages{this, "buttonImages"};

  bool sentData = false;
  std::string activeScene;
  std::vector<Events> activeEventList;
  std::vector<EventTimer> eventTimers;
  std::string clickerGameEventID, cocktailEventID;
  int calledEventIndex = -1;
  std::string calledEventID;
  bool cocktailEventIsReady = false;
  bool popupIsShown = false;
  bool activeEventsLoaded = false;
  std::optional<std::vector<Networking::NetworkData>> activeEvents;
  std::shared_ptr<const EventContentAsset> calledContent;
  bool sceneBusy = false, leaving = false;
  SequenceHandle loading;
};

}  // namespace Quorin::Event
