#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

/// What client and server share. docs/protocol.md describes every call and its fields.
namespace protocol {

/// The longest request body that a server accepts.
inline constexpr std::size_t kMaxBodyBytes = 64 * 1024;

/// The longest call id that a server accepts.
inline constexpr std::size_t kMaxCallIdBytes = 64;

/// Over HTTP a call carries its id in this header.
inline constexpr std::string_view kCallIdHeader = "Call-Id";

/// Over HTTP a call is a POST to this path followed by the call's name.
inline constexpr std::string_view kCallPath = "/api/";

/// Why a call failed. A failed call has changed nothing, unless it is `Unreachable`: then nobody knows.
enum class Error {
  None,
  BadRequest,
  TooLarge,
  UnknownCall,
  /// The ticket is missing, unknown or expired: log in again and repeat the call.
  InvalidTicket,
  /// The identity token is unknown or expired: the player has to sign in again.
  InvalidToken,
  WrongPassword,
  /// Too many wrong passwords, for this name or from this address: the message says how long to wait.
  TooManyAttempts,
  Forbidden,
  AccountNotFound,
  ItemNotFound,
  /// The identity belongs to another account.
  IdentityInUse,
  /// The account has another identity of that provider.
  AccountAlreadyLinked,
  WrongPrice,
  InsufficientFunds,
  /// The request is understood, and the game's rules refuse it for good.
  Refused,
  /// The server could not read or write its store; the call may be repeated.
  Internal,
  /// Never sent: a transport reports it when no answer came.
  Unreachable,
};

/// One call to the server.
struct Request {
  std::string call;
  /// From a login; empty for the calls that need none.
  std::string ticket;
  /// The text of a JSON object; empty means no parameters.
  std::string body;
  /// Names the call for good. A server applies a call with an id once, and answers it again with the first
  /// answer, so a call whose answer was lost may be sent again. Empty for a call that is not to be repeated.
  std::string id;
};

/// The outcome of one call.
struct Answer {
  Error error = Error::None;
  /// What went wrong, in words fit for a log; empty on success.
  std::string message;
  /// The text of a JSON object; empty on failure.
  std::string body;
  /// A large body that many answers share, in place of `body`. Only a server's HTTP front is handed one; the
  /// server copies it into `body` for everybody else.
  std::shared_ptr<const std::string> sharedBody;

  bool Ok() const { return error == Error::None; }
};

/// The error's name on the wire, such as "InvalidTicket".
std::string_view NameOf(Error error);

/// An answer as HTTP carries it.
struct HttpAnswer {
  int status = 0;
  std::string body;
};

HttpAnswer ToHttp(const Answer& answer);

/// Reads what `ToHttp` wrote. Anything else, such as a proxy's error page, gives `Error::Unreachable`.
Answer FromHttp(const HttpAnswer& http);

}  // namespace protocol
