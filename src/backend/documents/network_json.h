#pragma once

#include <string>
#include <string_view>

#include "backend/documents/network_value.h"

namespace Networking {

/// The lenient reader and the compact writer behind every document. Texts are UTF-8.
class NetworkJson {
 public:
  /// A text with more levels of objects and lists than this reads as null.
  static constexpr int kMaxDepth = 200;

  /// The first value of the text. Never fails: what is malformed reads as null, or as 0 for a number.
  static NetworkValue From(std::string_view json);
  /// JSON text without whitespace and with nothing but ASCII in it.
  static std::string To(const NetworkValue& obj);

 private:
  class Parser;
  class Serializer;
};

}  // namespace Networking
