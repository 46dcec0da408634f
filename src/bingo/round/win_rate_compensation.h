#pragma once

/// Makes the calls kinder after some rounds without a bingo. It is kept in the preferences.
class WinRateCompensation {
 public:
  void InitWinRatePref();
  /// That share of calls from the player's numbers, raised by the compensation; at most 1.
  float WinRate(float share) const;
  /// A bingo resets the compensation. From the `limit`th round without one, each round adds `step`.
  void CheckWinRate(bool bingoMade, int limit, float step);

  float Carried() const { return winRate; }

 private:
  float winRate = 0;
  int winRateCount = 0;
};
