// Whatever the bytes, reading an event's content file ends, and what it accepts names only files that it
// holds, each inside the bytes read.
#include <cstdlib>

#include "protocol/event_content_pack.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  const std::string_view bytes(data, size);
  const std::optional<protocol::EventContentPack> pack = protocol::ReadEventContentPack(bytes);
  if (!pack) return 0;
  std::size_t total = 0;
  for (const auto& [name, file] : pack->files) {
    if (file.data() < bytes.data() || file.data() + file.size() > bytes.data() + bytes.size()) std::abort();
    if (name.empty() || name.find('/') != std::string::npos) std::abort();
    total += file.size();
  }
  if (total > size) std::abort();
  const auto held = [&](const std::string& name) { return pack->files.contains(name); };
  if (!held(pack->eventMusic) || !held(pack->background)) std::abort();
  for (const auto& [field, name] : pack->sprites) {
    if (!held(name)) std::abort();
  }
  for (const auto& [field, names] : pack->spriteLists) {
    for (const std::string& name : names) {
      if (!held(name)) std::abort();
    }
  }
  return 0;
}
