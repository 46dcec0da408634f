/*
 * Stores a player's documents as JSON text, one row for each player and name, and checks whom a
 * call acts on.
 */
#include "server/core/call.h"

namespace server {
namespace {

// Documents that merge would otherwise grow without end.
constexpr std::size_t kMaxDocumentBytes = protocol::kMaxBodyBytes;

}  // namespace

Json Call::Load(const std::string& name) const {
  const auto row = db.QueryOne("SELECT json FROM documents WHERE player = ? AND name = ?", {player, name});
  return row ? protocol::ReadJson(row->Text(0)) : Json::object();
}

void Call::Save(const std::string& name, const Json& document) {
  const std::string text = protocol::WriteJson(document);
  if (text.size() > kMaxDocumentBytes)
    throw Failure(protocol::Error::TooLarge, "There is too much to store.");
  db.Run("INSERT OR REPLACE INTO documents VALUES (?, ?, ?)", {player, name, text});
}

void Call::RequireSelf(const Fields& fields, std::string_view key) const {
  // A missing or null field passes. The comparison is between JSON values, so a number or a list
  // never equals the player and is refused too.
  if (fields.Has(key) && fields.Any(key) != player) {
    throw Failure(protocol::Error::Forbidden, "A call can only act on the player whose ticket it carries.");
  }
}

}  // namespace server
