#include "platform/signin/sign_in_sheet.h"

#include "engine/loading/registration.h"
#include "engine/loading/scenes.h"
#include "engine/menus/ui_element.h"
#include "engine/system/main_queue.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"

namespace platform {
namespace {

const engine::Registration<SignInSheet> kRegistration("SignInSheet", {{"Accept", &SignInSheet::Accept},
                                                                      {"Cancel", &SignInSheet::Cancel}});

void ShowOnly(const engine::Node& parent, std::string_view id) {
  for (const auto& child : parent.Children()) child->SetActive(child->Id() == id);
}

}  // namespace

SignInSheet::SignInSheet() = default;

engine::Ref<SignInSheet> SignInSheet::Open(const std::string& heading, Check check,
                                           engine::Callback<bool> done) {
  Ref<SignInSheet> self = engine::Scenes::Find<SignInSheet>();
  if (!self) {
    engine::MainQueue::Post([done] { done(false); });
    return nullptr;
  }
  self->Answer(false);
  self->request = std::make_unique<Request>();
  self->request->check = check;
  self->request->done = done;
  ShowOnly(*self->headings, heading);
  self->credentials->SetActive(bool(check));
  self->post->SetActive(!check);
  self->ShowNote("hint");
  self->sheet->Show();
  return self;
}

void SignInSheet::AskCredentials(const std::string& heading, Check check, engine::Callback<bool> done) {
  const Ref<SignInSheet> self = Open(heading, check, done);
  if (!self) return;
  self->signInName->SetText("");
  self->signInName->Focus();
}

void SignInSheet::Confirm(const std::string& heading, const std::string& message,
                          engine::Callback<bool> done) {
  if (const Ref<SignInSheet> self = Open(heading, nullptr, done)) self->postText->SetText(message);
}

void SignInSheet::Accept() {
  if (!request || !signInSubmit->Interactable()) return;
  if (!request->check) return Finish(true);
  const std::string name(engine::Trimmed(signInName->GetText()));
  const std::string password = signInPassword->GetText();
  if (name.empty() || password.empty()) {
    (name.empty() ? signInName : signInPassword)->Focus();
    return ShowNote("incomplete");
  }
  ShowNote("checking", true);
  request->check(name, password, {*request, [this](Verdict verdict) { OnVerdict(verdict); }});
}

void SignInSheet::OnVerdict(Verdict verdict) {
  switch (verdict) {
    case Verdict::Accepted:
      return Finish(true);
    case Verdict::WrongPassword:
      return ShowNote("wrongPassword");
    case Verdict::TooManyTries:
      return ShowNote("tooManyTries");
    case Verdict::TooLong:
      return ShowNote("tooLong");
    case Verdict::NoServer:
      return ShowNote("noServer");
  }
}

void SignInSheet::ShowNote(std::string_view id, bool busy) {
  ShowOnly(*notes, id);
  signInSubmit->SetInteractable(!busy);
}

void SignInSheet::Finish(bool accepted) {
  signInPassword->SetText("");
  sheet->Hide();
  Answer(accepted);
}

void SignInSheet::Answer(bool accepted) {
  if (request) engine::MainQueue::Post([done = request->done, accepted] { done(accepted); });
  request.reset();
}

}  // namespace platform
