#pragma once

#include <string>
#include <vector>

#include "engine/system/random.h"

/// Draws, number texts and other small helpers.
class ZHelper {
 public:
  /// `outputCount` distinct numbers from `minNumber` up to but not including `maxNumber`; 0 asks for them
  /// all. Throws when there are too few.
  static std::vector<int> RandomizeWithoutRepeat(int minNumber, int maxNumber, int outputCount = 0,
                                                 engine::Random& random = engine::Random::Game());
  /// An index drawn by weight; -1 when no weight is positive.
  static int GetRandomWeightedIndex(const std::vector<int>& weights,
                                    engine::Random& random = engine::Random::Game());
  template <class T>
  static void ShuffleList(std::vector<T>& list, engine::Random& random = engine::Random::Game()) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count - 1; ++i) std::swap(list[i], list[random.Range(i, count)]);
  }

  /// A last piece that is not an integer is dropped; an earlier one throws std::invalid_argument.
  static std::vector<int> ConverStringToIntList(std::string_view text, std::string_view separator);
  static std::string ConvertIntListToString(const std::vector<int>& intList, std::string_view separator);
  /// The English ordinal: "1st", "12th", "111th".
  static std::string NumberToPosition(int number);
  /// The card column's letter: "B", "I", "N", "G", "O" for 0 to 4, "-" for any other.
  static std::string GetLetterName(int letterIndex);
  static float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
  }

  static bool IsTablet();
  static void CopyToClipboard(const std::string& text);
  static std::string GetPlatformPostfix() { return "_android"; }
};
