#include "platform/social/sandbox_social_network.h"

#include "engine/system/main_queue.h"
#include "platform/backend/json_fields.h"
#include "platform/signin/sign_in_sheet.h"

namespace platform {

void SandboxSocialNetwork::Initialize(engine::Callback<> done) {
  const auto then = [=, this] {
    initialized = true;
    done();
  };
  identity.Verify({identity, then});
}

SocialAccessToken SandboxSocialNetwork::CurrentAccessToken() const {
  if (!IsLoggedIn()) return {};
  return {identity.Current().token, identity.Current().userId, {"public_profile", "email", "user_friends"}};
}

void SandboxSocialNetwork::LogInWithReadPermissions(std::vector<std::string>, Done done) {
  initialized = true;
  identity.SignIn(Outcome(done));
}

void SandboxSocialNetwork::GraphGet(const std::string& path, Done done) {
  engine::MainQueue::Post([done, result = ReadGraph(path)] { done(result); });
}

SocialResult SandboxSocialNetwork::ReadGraph(const std::string& path) const {
  if (!IsLoggedIn()) return {.error = "Nobody is signed in."};
  if (path.starts_with("/me/picture")) return {.json = R"({"data":{"url":""}})"};
  if (!path.starts_with("me?")) return {.error = "Unknown path: " + path};
  const std::string& name = identity.Current().name;
  const std::size_t space = name.find(' ');
  const std::string lastName = space == std::string::npos ? "" : name.substr(space + 1);
  return {.json = TextFields({{"first_name", name.substr(0, space)}, {"last_name", lastName}})};
}

void SandboxSocialNetwork::FeedShare(const std::string& link, const std::string& title,
                                     const std::string& caption, Done done) {
  SignInSheet::Confirm("share", title + "\n" + caption + "\n" + link, Outcome(done));
}

void SandboxSocialNetwork::AppRequest(const std::string& message, Done done) {
  SignInSheet::Confirm("invite", message, Outcome(done));
}

engine::Callback<bool> SandboxSocialNetwork::Outcome(Done done) const {
  return {identity, [done](bool accepted) { done({.cancelled = !accepted}); }};
}

}  // namespace platform
