#pragma once

#include <string>

namespace engine {

/// A baked sound by its name under assets/audio, such as "sfx/click"; the default is no sound.
class Sound {
 public:
  Sound() = default;
  /// Throws when there is none.
  static Sound Named(std::string_view name);
  /// A sound file outside the baked ones, by its absolute path, such as an event's downloaded music.
  static Sound FromFile(std::string_view path);

  explicit operator bool() const { return !name.empty(); }
  bool operator==(const Sound&) const = default;
  const std::string& Name() const { return name; }
  std::string Path() const;

 private:
  std::string name;
};

/// An empty text is no sound.
void ParseValue(std::string_view text, Sound& sound);

}  // namespace engine
