#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// Small values kept between runs. A frame's changes reach the disk together, off the main thread.
/// A key that holds another kind of value reads as the fallback.
class Prefs {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// The number of the batch that will hold the changes made so far in this frame.
  static std::uint64_t Batch();
  /// Any thread: returns once that batch and every one before it have reached the disk, or the store has
  /// closed. A service that must not act before the game's record of it is saved waits here; after ten
  /// seconds it goes on regardless, with a warning.
  static void AwaitSaved(std::uint64_t batch);
  /// Hands the changes so far to the disk as one batch. Every frame ends with this; between frames, headless
  /// play calls it before a service acts.
  static void Commit();

 private:
  friend class Runtime;

  /// A damaged store is set aside as NAME.damaged, and the game starts with an empty one.
  static void Open(const std::string& path);
  static void Close();
};

}  // namespace engine
