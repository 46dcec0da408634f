#pragma once

#include <string>

namespace engine {

/// Deployment values: config.json in the data folder, over the shipped data/config.json. Every key has a
/// shipped default, which also fixes its type. Keys are JSON pointers, such as "/consent/url".
class Config {
 public:
  static std::string Text(const std::string& key);
  static bool Flag(const std::string& key);
  static double Number(const std::string& key);

 private:
  friend class Runtime;

  /// Throws at a file that is not JSON, an unknown key or a value of the wrong type.
  static void Load();
};

}  // namespace engine
