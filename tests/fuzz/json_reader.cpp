// Whatever the text, reading ends, and what the writer makes of the result reads back unchanged.
#include <cstdlib>

#include "backend/documents/network_json.h"

using Networking::NetworkJson;

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  const std::string_view text(data, size);
  // Writing rounds numbers to 15 digits, so only the second text is sure to be stable.
  const std::string first = NetworkJson::To(NetworkJson::From(text));
  const std::string second = NetworkJson::To(NetworkJson::From(first));
  if (NetworkJson::To(NetworkJson::From(second)) != second) std::abort();

  const Networking::NetworkRequestData document(text);
  for (const std::string& key : document.Keys()) {
    if (document.GetInt(key) && !document.GetLong(key)) std::abort();
    if (document.GetDate(key) && !document.GetString(key)) std::abort();
    if (document.Ints(key).size() > document.Floats(key).size()) std::abort();
  }
  return 0;
}
