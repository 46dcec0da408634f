#pragma once

#include "bingo/opponents/opponent_rules.h"
#include "engine/scene/component.h"

/// The simulated opponents: each of their bingos is reported a moment after the call it was planned for.
/// In an online room only the master simulates them.
class BingoPlayersAI final : public engine::Component {
 private:
  struct AIPlayer {
    std::string Name;
    int AvatarIndex = 0, FrameIndex = 0;
  };

  void Start() override;
  void OnPlayerLogin(bool explicitLinking);
  void Initialize(const SessionProperties& properties);
  void OnCallMade(int number, int callIndex, int letterIndex);
  void ClearData();
  Sequence GetABingo(float after);

  OpponentNames names;
  /// Empty unless this device simulates the round.
  std::vector<int> bingosAtCalls;
  /// The opponents of earlier rounds stay, and may turn up again.
  std::vector<AIPlayer> aiPlayers;
};
