#include "server/features/identities.h"

#include "server/core/secrets.h"
#include "server/features/features.h"

namespace server {
namespace {

constexpr Time kTokenLifetime = 90 * kDay;
constexpr std::size_t kMaxIdentityNameBytes = 64;
constexpr std::size_t kMaxPasswordBytes = 256;

Json Describe(const Identity& identity) {
  return {{"UserId", identity.id}, {"Name", identity.name}, {"Provider", identity.provider}};
}

Identity Register(Call& call, const std::string& provider, const std::string& name,
                  const std::string& password) {
  Identity identity{call.chance.NewId(), provider, name};
  // A seeded server draws the same ids again after each start.
  while (call.db.QueryOne("SELECT 1 FROM identities WHERE id = ?", {identity.id}))
    identity.id = call.chance.NewId();
  call.db.Run("INSERT INTO identities VALUES (?, ?, ?, ?)",
              {identity.id, provider, name, HashPassword(password)});
  return identity;
}

Identity CheckOrRegister(Call& call) {
  const std::string& provider = call.params.Name("Provider");
  if (provider != kSocialProvider && provider != kPlatformProvider)
    RejectField("Provider", "social or platform");
  const std::string& name = call.params.Name("Name", kMaxIdentityNameBytes);
  const std::string& password = call.params.Text("Password", kMaxPasswordBytes);
  if (password.empty()) RejectField("Password", "at least one character long");

  const auto known = call.db.QueryOne(
      "SELECT id, name, password_hash FROM identities WHERE provider = ? AND name = ?", {provider, name});
  if (!known) return Register(call, provider, name, password);
  if (!PasswordMatches(known->Text(2), password)) {
    throw Failure(protocol::Error::WrongPassword, "That name is taken, and the password does not match.");
  }
  return {known->Text(0), provider, known->Text(1)};
}

Json SignIn(Call& call) {
  const Identity identity = CheckOrRegister(call);
  const std::string token = NewSecret();
  call.db.Run("DELETE FROM identity_tokens WHERE expires_at <= ?", {call.now});
  call.db.Run("INSERT INTO identity_tokens VALUES (?, ?, ?)",
              {DigestOf(token), identity.id, call.now + kTokenLifetime});
  Json answer = Describe(identity);
  answer["Token"] = token;
  return answer;
}

Json GetIdentity(Call& call) { return Describe(UseIdentityToken(call)); }

}  // namespace

Identity UseIdentityToken(Call& call) {
  const std::string digest = DigestOf(call.params.Text("Token", protocol::kMaxBodyBytes));
  const auto row = call.db.QueryOne(
      "SELECT id, provider, name FROM identity_tokens JOIN identities ON id = identity "
      "WHERE digest = ? AND expires_at > ?",
      {digest, call.now});
  if (!row) throw Failure(protocol::Error::InvalidToken, "The sign-in is unknown or has expired.");
  call.db.Run("UPDATE identity_tokens SET expires_at = ? WHERE digest = ?",
              {call.now + kTokenLifetime, digest});
  return {row->Text(0), row->Text(1), row->Text(2)};
}

void AddIdentities(FunctionTable& table) {
  table.functions["SignIn"] = {SignIn, Access::Anyone};
  table.functions["GetIdentity"] = {GetIdentity, Access::Anyone};
}

}  // namespace server
