#pragma once

#include <string>

/// Who made a bingo.
struct BingoData {
  /// It was made on this device.
  bool LocalPlayer = false;
  std::string PlayerName;
  int PlayerAvatarIndex = 0;
  int PlayerFrameIndex = 0;
  /// It was made by a simulated opponent.
  bool IsAI = false;
};
