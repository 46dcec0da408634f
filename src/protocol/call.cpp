/*
 * Translates call outcomes to HTTP and back through one table that ties each error to a wire name
 * and a status. `ToHttp` writes a failure as a JSON object with the name and message, and
 * `FromHttp` finds the error again by that name, because several errors share a status.
 */
#include "protocol/call.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "protocol/json.h"

namespace protocol {
namespace {

struct ErrorForm {
  Error error;
  std::string_view name;
  int httpStatus;
};

// Each `Error` needs a row here: `FormOf` dereferences its search result unchecked, so an
// enumerator without one would read past the table.
constexpr auto kErrorForms = std::to_array<ErrorForm>({
    {Error::None, "None", 200},
    {Error::BadRequest, "BadRequest", 400},
    {Error::TooLarge, "TooLarge", 413},
    {Error::UnknownCall, "UnknownCall", 404},
    {Error::InvalidTicket, "InvalidTicket", 401},
    {Error::InvalidToken, "InvalidToken", 401},
    {Error::WrongPassword, "WrongPassword", 401},
    {Error::TooManyAttempts, "TooManyAttempts", 429},
    {Error::Forbidden, "Forbidden", 403},
    {Error::AccountNotFound, "AccountNotFound", 404},
    {Error::ItemNotFound, "ItemNotFound", 404},
    {Error::IdentityInUse, "IdentityInUse", 409},
    {Error::AccountAlreadyLinked, "AccountAlreadyLinked", 409},
    {Error::WrongPrice, "WrongPrice", 409},
    {Error::InsufficientFunds, "InsufficientFunds", 409},
    {Error::Refused, "Refused", 409},
    {Error::Internal, "Internal", 500},
    {Error::Unreachable, "Unreachable", 503},
});

const ErrorForm& FormOf(Error error) { return *std::ranges::find(kErrorForms, error, &ErrorForm::error); }

// A missing key, a value that is not a string and a body that is not an object all give an empty
// text.
std::string TextOf(const Json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

std::string_view NameOf(Error error) { return FormOf(error).name; }

HttpAnswer ToHttp(const Answer& answer) {
  const ErrorForm& form = FormOf(answer.error);
  if (answer.Ok()) return {form.httpStatus, answer.body};
  return {form.httpStatus, WriteJson({{"error", form.name}, {"message", answer.message}})};
}

Answer FromHttp(const HttpAnswer& http) {
  if (http.status == FormOf(Error::None).httpStatus) return {.body = http.body};
  const Json body = ParseJson(http.body);
  const auto form = std::ranges::find(kErrorForms, TextOf(body, "error"), &ErrorForm::name);
  // An error status with the name "None" is refused too, as it would otherwise pass for success. A
  // 401 naming "WrongPassword" gives that error; a 401 with an HTML page gives `Unreachable`.
  if (form == kErrorForms.end() || form->error == Error::None) {
    return {Error::Unreachable, "The server answered with HTTP status " + std::to_string(http.status) + "."};
  }
  return {form->error, TextOf(body, "message")};
}

}  // namespace protocol
