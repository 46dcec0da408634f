#pragma once

#include <string>

#include "engine/scene/callback.h"

namespace platform {

/// A downloaded text or picture.
struct Download {
  /// Empty unless the network failed or the server answered with an error status.
  std::string error;
  std::string body;

  bool Ok() const { return error.empty(); }
};

/// Downloads from http and https addresses only, with a size limit and a time-out.
class Http {
 public:
  virtual ~Http() = default;

  virtual void Get(const std::string& url, engine::Callback<const Download&> done) = 0;
  /// Holds up the frame until the download has ended, for a few seconds at most.
  virtual Download GetNow(const std::string& url) = 0;
};

}  // namespace platform
