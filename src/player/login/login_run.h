#pragma once

#include <optional>
#include <string>

#include "backend/network.h"

class LoginSequence;

/// What a caller asks of a login.
struct LoginRequest {
  Networking::AuthenticationType type;
  /// Adds an identity to the account that is being played.
  bool explicitLinking;
  /// Moves to the account that owns the identity without asking.
  bool forceSwitch;
  bool skipGuestAuth;
  bool skipSpecificAuth;
  engine::Callback<const std::string&> onFailure;
  Networking::AccountDetailsCallback onSuccess;
};

/// One attempt to log in: the device, the chosen identity, the account's details, its photo and the online
/// settings, in that order. A failure ends it and undoes nothing.
class LoginRun final : public engine::Object {
 public:
  LoginRun(LoginSequence& sequence, LoginRequest request);

  /// Plays the attempt to its end; the run must outlive this sequence.
  engine::Sequence Play();

 private:
  using Sequence = engine::Sequence;

  static constexpr const char* kAccountDetailsError = "ST3 - ADR";

  Sequence SignInDevice();
  Sequence FetchAccountDetails();
  Sequence LoadPhoto();
  Sequence FetchOnlineSettings();
  void Complete();
  void Fail(std::string_view logLine, const std::string& errorCode);

  // The identities, in login_identities.cpp.
  Sequence SignInIdentity();
  Sequence SignInToSocialNetwork();
  Sequence FetchSocialPhotoAddress();
  Sequence ConnectSocialIdentity();
  void RegisterFirstConnection();
  Sequence ResolveConflict(int otherLevel);
  Sequence SignInWithPlatformAccount();
  void FailIdentity(const std::string& errorCode);

  engine::Ref<LoginSequence> sequence;
  LoginRequest request;
  bool ended = false;
  /// The level of the device's own account, for a conflict.
  int deviceAccountLevel = 1;
  /// The photo's address, when this run got one from the social network.
  std::string avatarURL;
  bool firstSocialConnection = false;
  Networking::IAccountDetailsData accountDetailsResponse;
};
