#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The game's two folders, and whole-file reading and writing.
class Files {
 public:
  /// The path of a shipped file, such as "data/rooms.json".
  static std::string Asset(std::string_view name);
  /// The path of a file in the running game's data folder.
  static std::string Data(std::string_view name = {});
  /// The data folder that the system suggests for this user.
  static std::string DefaultDataFolder(const char* application);

  static bool Exists(const std::string& path);
  /// The file's bytes; nothing when it cannot be read.
  static std::optional<std::string> Read(const std::string& path);
  /// Replaces the file whole or not at all, readable by its owner alone. Throws when it cannot.
  static void Write(const std::string& path, std::string_view bytes);
  /// The names in a folder, sorted, without hidden ones.
  static std::vector<std::string> List(const std::string& folder);
  /// Keeps a damaged file, for whoever can mend it, as "NAME.damaged-20261229-071500" (the time in UTC),
  /// and logs that as an error with the reason.
  static void SetAside(const std::string& path, const std::string& why);

 private:
  friend class Runtime;

  static inline std::string dataFolder;
};

/// A text file that grows to a limit, and then becomes "NAME.old" and starts again.
class CappedFile {
 public:
  CappedFile(std::string path, long limitBytes);
  CappedFile(const CappedFile&) = delete;
  CappedFile& operator=(const CappedFile&) = delete;
  ~CappedFile();

  void AppendLine(std::string_view line);

 private:
  void Open();

  std::string path;
  long limit, size = 0;
  int descriptor = -1;
};

}  // namespace engine
