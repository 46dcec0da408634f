/*
 * Turns names and file paths into sounds, and sounds back into file paths; a leading slash is what
 * tells a path from an asset's name.
 */
#include "engine/audio/sound.h"

#include <set>
#include <stdexcept>

#include "engine/system/files.h"

namespace engine {

Sound Sound::Named(std::string_view name) {
  static std::set<std::string> known;
  Sound sound;
  sound.name = name;
  if (!known.contains(sound.name) && !Files::Exists(sound.Path())) {
    throw std::invalid_argument("unknown sound \"" + sound.name + "\"");
  }
  // Reached only once the file was found, so a later call with this name skips Files::Exists.
  known.insert(sound.name);
  return sound;
}

Sound Sound::FromFile(std::string_view path) {
  Sound sound;
  sound.name = path;
  return sound;
}

std::string Sound::Path() const {
  return name.starts_with('/') ? name : Files::Asset("audio/" + name + ".ogg");
}

void ParseValue(std::string_view text, Sound& sound) { sound = text.empty() ? Sound() : Sound::Named(text); }

}  // namespace engine
