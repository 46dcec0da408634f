/*
 * Ties the account to its social network user; ExtractPlayerData calls this after each import of
 * account data.
 */
#include "player/login/social_identity.h"

#include "engine/system/log.h"
#include "engine/system/services.h"
#include "platform/social/social_network.h"
#include "player/player_manager.h"

void RecordSocialIdentity() {
  const auto& social = engine::Services::Get<platform::SocialNetwork>();
  // With nobody signed in there is no token to read, and the saved fbID stays untouched.
  if (!social.IsLoggedIn()) return;
  const platform::SocialAccessToken access = social.CurrentAccessToken();
  engine::Log::Info("fbusertok id : " + access.userId);
  for (const std::string& permission : access.permissions) engine::Log::Info("userPerm  :" + permission);
  PlayerManager::Instance->SavePlayerSettings("fbID", access.userId);
}
