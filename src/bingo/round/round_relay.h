#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace platform {
struct RemoteCall;
}
struct BingoData;

/// The round's side of an online room: it sends and receives bingos, and answers a disconnect.
class RoundRelay final : public engine::Component {
 public:
  struct Players {
    int people = 0, simulated = 0;
  };

  /// Who was ready when the round started; nothing unless it is played in a realtime room.
  std::optional<Players> ReadyPlayers() const;
  /// Passes on the player's own bingos, and on the master those of the simulated opponents.
  void TellOthers(const BingoData& bingo) const;
  void LeaveRoom() const;

 private:
  void Start() override;
  void OnRemoteCall(const platform::RemoteCall& call);
  void APlayerMadeABingo(const platform::RemoteCall& call);
  void AIMadeABingo(const platform::RemoteCall& call);
  void OnDisconnected();
};
