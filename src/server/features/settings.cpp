#include "server/features/features.h"
#include "server/features/missions.h"
#include "server/features/shop/offers.h"

namespace server {
namespace {

constexpr const char* kPlayerSettings = "settings";

Json GetOnlineSettings(Call& call) {
  Json document = call.settings.Document();
  document.erase("admins");
  ChooseOffers(call, document);
  RollMission(call.now, document);
  return document;
}

/// Merges, since the game sends the settings as they were at login with only its latest change.
Json SavePlayerSettings(Call& call) {
  Json settings = call.Load(kPlayerSettings);
  settings.update(call.params.EmbeddedObject("data"));
  call.Save(kPlayerSettings, settings);
  return {};
}

void WritePlayerSettings(Call& call, Json& data) { data[kPlayerSettings] = call.Load(kPlayerSettings); }

}  // namespace

void AddSettings(FunctionTable& table) {
  table.functions["GetOnlineSettings"] = {GetOnlineSettings};
  table.functions["SavePlayerSettings"] = {SavePlayerSettings};
  table.accountSections.emplace_back(WritePlayerSettings);
}

}  // namespace server
