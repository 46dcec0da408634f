#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace ui {
class Button;
class Group;
class InputField;
class Text;
}  // namespace ui

namespace platform {

/// The sandbox sheet that stands in for the social network's and the platform's own dialogs.
/// It lies over everything, the loading overlay included, and leaves the game's menus and popups as they are.
/// A new request cancels the open one, and so does the end of the sheet's scene.
class SignInSheet final : public engine::Component {
 public:
  enum class Verdict { Accepted, WrongPassword, TooManyTries, TooLong, NoServer };
  /// Judges a name and a password. Its callback goes dead when the player closes the sheet.
  using Check = engine::Callback<const std::string&, const std::string&, engine::Callback<Verdict>>;

  SignInSheet();

  /// Asks for a name and a password until `check` accepts them (true) or the player gives up (false).
  /// `heading` is the id of one of the sheet's headings.
  static void AskCredentials(const std::string& heading, Check check, engine::Callback<bool> done);
  /// Shows a message, to be sent (true) or cancelled.
  static void Confirm(const std::string& heading, const std::string& message, engine::Callback<bool> done);

  void Accept();
  void Cancel() { Finish(false); }

 private:
  struct Request : engine::Object {
    /// Empty for a message.
    Check check;
    engine::Callback<bool> done;
  };

  static Ref<SignInSheet> Open(const std::string& heading, Check check, engine::Callback<bool> done);
  void OnDestroy() override { Answer(false); }
  void OnVerdict(Verdict verdict);
  /// Shows one of the notes under the fields, and lets the player submit unless `busy`.
  void ShowNote(std::string_view id, bool busy = false);
  void Finish(bool accepted);
  void Answer(bool accepted);

  Field<ui::Group> sheet{this, "signInSheet"};
  Field<Node> headings{this, "headings"};
  Field<Node> credentials{this, "credentials"};
  Field<ui::InputField> signInName{this, "signInName"};
  Field<ui::InputField> signInPassword{this, "signInPassword"};
  Field<Node> notes{this, "notes"};
  Field<ui::Button> signInSubmit{this, "signInSubmit"};
  Field<Node> post{this, "post"};
  Field<ui::Text> postText{this, "postText"};
  std::unique_ptr<Request> request;
};

}  // namespace platform
