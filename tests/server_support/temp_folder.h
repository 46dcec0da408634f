#pragma once

#include <string>

namespace server_support {

/// A fresh folder that is removed, with its content, at the end of the scope.
class TempFolder {
 public:
  /// Under the system's temporary folder unless `parent` is given.
  explicit TempFolder(const std::string& parent = {});
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return path; }

 private:
  std::string path;
};

/// The folder of the server's default documents.
std::string DefaultsDir();

}  // namespace server_support
