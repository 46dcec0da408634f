/*
 * Describes the machine from uname and the engine, and turns the system's language code into an
 * English name.
 */
#include "platform/device/device_info.h"

#include <sys/utsname.h>

#include <string_view>
#include <utility>

#include "engine/system/application.h"

namespace platform {

DeviceInfo DeviceInfo::Current() {
  // Zeroed first, so the fields are empty texts if uname fails without filling them.
  utsname system{};
  uname(&system);
  return {.name = system.nodename,
          .model = system.machine,
          .operatingSystem = std::string(system.sysname) + " " + system.release,
          .memoryMegabytes = engine::Application::SystemMemoryMegabytes()};
}

std::string DeviceInfo::SystemLanguage() {
  constexpr std::pair<std::string_view, const char*> kLanguages[] = {
      {"ar", "Arabic"},     {"de", "German"},   {"en", "English"}, {"es", "Spanish"}, {"fr", "French"},
      {"it", "Italian"},    {"ja", "Japanese"}, {"ko", "Korean"},  {"nl", "Dutch"},   {"pl", "Polish"},
      {"pt", "Portuguese"}, {"ru", "Russian"},  {"sv", "Swedish"}, {"tr", "Turkish"}, {"zh", "Chinese"}};
  const std::string current = engine::Application::SystemLanguage();
  for (const auto& [code, name] : kLanguages) {
    // The whole code must match: "pt" gives "Portuguese", while a text with a region, such as
    // "pt-BR", would end as "Unknown".
    if (code == current) return name;
  }
  return "Unknown";
}

}  // namespace platform
