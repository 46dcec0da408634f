#pragma once

#include <functional>
#include <source_location>

namespace engine {

/// Hands work from any thread to the main thread, which runs it in order at the start of the next frame.
/// Post a Callback, or capture one, so that the work dies with its owner.
class MainQueue {
 public:
  static void Post(std::function<void()> work, std::source_location where = std::source_location::current());

 private:
  friend class Runtime;

  static void RunPosted();
  static void Clear();
};

}  // namespace engine
