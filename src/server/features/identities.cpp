/*
 * Signs people in by provider, name and password, and hands out tokens that stand for the identity
 * afterwards. A sign-in runs in two steps: the guard first checks the limits and does the slow
 * hashing, leaving a hash in `prepared`, and then `SignIn` registers or confirms the identity with
 * that hash and stores a token. The first sign-in under a free name creates the identity. The
 * guard's counters live in memory, while identities and token digests live in the database.
 */
#include "server/features/identities.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "server/core/failure_limit.h"
#include "server/core/secrets.h"
#include "server/features/features.h"

namespace server {
namespace {

constexpr Time kTokenLifetime = 90 * kDay;
constexpr std::size_t kMaxIdentityNameBytes = 64;
constexpr std::size_t kMaxPasswordBytes = 256;

constexpr FailureLimit::Rule kNameRule{.freeFailures = 5};
// Players behind one router share an address, and mistype too.
constexpr FailureLimit::Rule kAddressRule{.freeFailures = 20};

// Holds references rather than copies, so it may be used only while the fields it was read from
// are alive.
struct Credentials {
  const std::string& provider;
  const std::string& name;
  const std::string& password;
};

// Both the guard and `CheckOrRegister` read through here, so the two steps accept exactly the same
// input. The device provider is refused, as it has no password.
Credentials ReadCredentials(const Fields& params) {
  const std::string& provider = params.Name("Provider");
  if (provider != kSocialProvider && provider != kPlatformProvider)
    RejectField("Provider", "social or platform");
  const std::string& name = params.Name("Name", kMaxIdentityNameBytes);
  const std::string& password = params.Text("Password", kMaxPasswordBytes);
  if (password.empty()) RejectField("Password", "at least one character long");
  return {provider, name, password};
}

Failure WrongPassword() {
  return {protocol::Error::WrongPassword, "That name is taken, and the password does not match."};
}

/// Checks sign-ins before they are queued, since a password's hash takes long, and holds back those who keep
/// guessing. Names compare as the database does, ignoring ASCII case.
class SignInGuard {
 public:
  // A negative setting counts as zero free registrations.
  explicit SignInGuard(const Limits& limits)
      : registrations({.freeFailures = std::max(limits.freeRegistrationsPerAddress, 0)}) {}

  std::optional<protocol::Answer> Prepare(Preparation& preparation) {
    const Credentials credentials = ReadCredentials(preparation.params);
    // The key joins provider and name in lower case, so "Ann" and "ANN" at the social provider
    // both count under "social/ann". Without this, changing the case would give a fresh set of
    // guesses.
    std::string name = credentials.provider + "/" + credentials.name;
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string address = preparation.address.empty() ? "" : "address/" + preparation.address;

    // The longer of the two waits applies. A call without an address is held back by its name
    // alone.
    const Time wait = std::max(names.WaitFor(name, preparation.now),
                               address.empty() ? 0 : addresses.WaitFor(address, preparation.now));
    if (wait > 0) {
      // Rounds up, so that a wait of 1 ms reads as 1 second and never as 0; 1001 ms reads as 2
      // seconds.
      const Time seconds = (wait + kSecond - 1) / kSecond;
      return protocol::Answer{protocol::Error::TooManyAttempts,
                              fmt::format("Too many wrong passwords. Try again in {} second{}.", seconds,
                                          seconds == 1 ? "" : "s")};
    }

    std::optional<std::string> stored;
    // Only the stored hash is copied out here; the slow hashing and comparing happen after the
    // callback has returned.
    preparation.withDatabase([&](Database& db) {
      const auto row = db.QueryOne("SELECT password_hash FROM identities WHERE provider = ? AND name = ?",
                                   {credentials.provider, credentials.name});
      if (row) stored = row->Text(0);
    });
    if (!stored) {
      // Each new name counts against the address, so that one address cannot fill the store with them.
      if (!address.empty()) {
        if (const Time hold = registrations.WaitFor(address, preparation.now); hold > 0) {
          const Time seconds = (hold + kSecond - 1) / kSecond;
          return protocol::Answer{protocol::Error::TooManyAttempts,
                                  fmt::format("Too many new names from here. Try again in {} second{}.",
                                              seconds, seconds == 1 ? "" : "s")};
        }
        // Counted before the name is stored, so repeated tries at a name that is still free each
        // count.
        registrations.Fail(address, preparation.now);
      }
      preparation.prepared = HashPassword(credentials.password);
    } else if (PasswordMatches(*stored, credentials.password)) {
      // Only the name's failures are cleared. The address keeps its count, or a sign-in to one's
      // own name would wipe out the guesses made at others.
      names.Forget(name);
      // Handing on the stored hash itself lets `CheckOrRegister` confirm the password by comparing
      // two strings.
      preparation.prepared = *stored;
    } else {
      // A wrong password counts twice, against the name and against the address, which catches
      // both many guesses at one name and a few guesses at many.
      names.Fail(name, preparation.now);
      if (!address.empty()) addresses.Fail(address, preparation.now);
      const Failure wrong = WrongPassword();
      return protocol::Answer{wrong.error, wrong.what()};
    }
    return std::nullopt;
  }

 private:
  FailureLimit names{kNameRule};
  FailureLimit addresses{kAddressRule};
  FailureLimit registrations;
};

Json Describe(const Identity& identity) {
  return {{"UserId", identity.id}, {"Name", identity.name}, {"Provider", identity.provider}};
}

Identity Register(Call& call, const std::string& provider, const std::string& name,
                  const std::string& passwordHash) {
  Identity identity{call.chance.NewId(), provider, name};
  // A seeded server draws the same ids again after each start.
  while (call.db.QueryOne("SELECT 1 FROM identities WHERE id = ?", {identity.id}))
    identity.id = call.chance.NewId();
  call.db.Run("INSERT INTO identities VALUES (?, ?, ?, ?)", {identity.id, provider, name, passwordHash});
  return identity;
}

/// Uses the hash that the guard prepared, which is either the stored one, found to match, or a new one of
/// the same password; it hashes here only when nothing was prepared or the identity has changed meanwhile.
Identity CheckOrRegister(Call& call) {
  const auto [provider, name, password] = ReadCredentials(call.params);
  const auto known = call.db.QueryOne(
      "SELECT id, name, password_hash FROM identities WHERE provider = ? AND name = ?", {provider, name});
  if (!known)
    return Register(call, provider, name, call.prepared.empty() ? HashPassword(password) : call.prepared);
  const std::string stored = known->Text(2);
  // Two first sign-ins under one name may both be prepared as new. The second then finds the first
  // one's hash stored, which differs from its own, and so its password is checked against that
  // hash.
  if (stored != call.prepared && !PasswordMatches(stored, password)) throw WrongPassword();
  return {known->Text(0), provider, known->Text(1)};
}

Json SignIn(Call& call) {
  const Identity identity = CheckOrRegister(call);
  const std::string token = NewSecret();
  // Clears the expired tokens of every identity, not just this one, so the table shrinks as people
  // sign in.
  call.db.Run("DELETE FROM identity_tokens WHERE expires_at <= ?", {call.now});
  // Only the digest is stored; the token itself leaves in the answer and cannot be read back
  // later.
  call.db.Run("INSERT INTO identity_tokens VALUES (?, ?, ?)",
              {DigestOf(token), identity.id, call.now + kTokenLifetime});
  Json answer = Describe(identity);
  answer["Token"] = token;
  return answer;
}

Json GetIdentity(Call& call) { return Describe(UseIdentityToken(call)); }

}  // namespace

// The token stays the same and only its expiry moves, to `kTokenLifetime` from now, so it lapses
// after 90 days without use. A token whose expiry equals the present moment is already refused.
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

void AddIdentities(FunctionTable& table, const Limits& limits) {
  // The shared pointer keeps one guard behind every copy of the lambda, so that all sign-ins count
  // against the same limits.
  table.functions["SignIn"] = {SignIn, Access::Anyone,
                               [guard = std::make_shared<SignInGuard>(limits)](Preparation& preparation) {
                                 return guard->Prepare(preparation);
                               }};
  table.functions["GetIdentity"] = {GetIdentity, Access::Anyone};
}

}  // namespace server
