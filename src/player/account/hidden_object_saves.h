#pragma once

#include <optional>
#include <set>
#include <string>

#include "backend/documents/network_data.h"
#include "engine/scene/ref.h"

/// Keeps the backend's copy of the hidden-object rooms up to date. A room is sent one call at a time, each
/// once the one before has been answered, so that finds made meanwhile go together in the next. Until the
/// backend has confirmed a room's latest progress, the room is marked unsaved on this device, and a login
/// keeps the local record of an unsaved room of the same account in place of the backend's older one.
class HiddenObjectSaves final : public engine::Object {
 public:
  HiddenObjectSaves();

  /// Takes the rooms from the account's details, except the unsaved ones of `accountId`, which are sent
  /// again.
  void Import(const Networking::NetworkData& account, int roomCount, const std::string& accountId);
  /// Queues the room's progress as its local keys hold it when the call goes.
  void Save(int roomIndex, const std::string& accountId);
  /// Forgets the rooms that have not been sent yet.
  void DropWaiting() { waiting.clear(); }
  bool IsIdle() const { return !sending && waiting.empty(); }

  /// The unsaved mark of a room: the account whose progress it holds, or nothing.
  static std::optional<std::string> UnsavedOwner(int roomIndex);

 private:
  void SendNext();
  void Send(int roomIndex);
  void SendTheRest();

  std::string owner;
  std::optional<int> sending;
  std::set<int> waiting;
};

/// A room's progress as its local keys hold it, in the form that the backend keeps.
Networking::NetworkRequestData HiddenObjectRoomSave(int roomIndex);
