/*
 * Holds the typed text and shows a copy of it, masked or with a bar at the end, so that decoration
 * stays out of the value. Each field hears all keys and text once awake, and the shared focus
 * decides which one acts. Edits go through SetText, which filters, cuts, redraws and reports.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/graphics/rich_text.h"
#include "engine/loading/registration.h"
#include "engine/system/main_queue.h"
#include "engine/ui/canvas.h"

namespace ui {
namespace {

const engine::Registration<InputField> kRegistration("InputField", {{"Focus", &InputField::Focus}});

}  // namespace

void InputField::Awake() {
  content->SetPlain(true);
  Input::OnKey.Subscribe(this, &InputField::OnKey);
  Input::OnText.Subscribe(this, [this](const std::string& text) {
    if (HasFocus()) SetText(typed + text);
  });
  Show();
}

void InputField::OnDisable() {
  if (HasFocus()) focused = nullptr;
  Show();
}

void InputField::SetText(std::string_view text) {
  std::u32string characters = engine::DecodeUtf8(text);
  std::erase_if(characters, [this](char32_t character) {
    return character < U' ' && !(multiline && character == U'\n');
  });
  const std::string kept = engine::EncodeUtf8(characters.substr(0, *limit));
  // An edit that leaves the text as it was, such as typing into a full field, raises no event.
  if (std::exchange(typed, kept) == kept) return;
  Show();
  onValueChanged.Raise(typed);
}

void InputField::Focus() {
  // The focus has already moved when the old field is shown again, so that field drops its bar.
  if (const Ref<InputField> before = std::exchange(focused, this)) before->Show();
  Show();
}

void InputField::OnKey(Key key) {
  if (!HasFocus()) return;
  if (key == Key::Backspace && !typed.empty()) {
    // Counted in characters, so a letter of several bytes goes whole.
    SetText(engine::FirstCharacters(typed, engine::DecodeUtf8(typed).size() - 1));
  } else if (key == Key::Enter) {
    multiline ? SetText(typed + "\n") : submit();
  } else if (key == Key::Tab) {
    // Later, or the next field would hear this same key and pass the focus on again.
    engine::MainQueue::Post(engine::Callback<>(this, &InputField::FocusNext));
  }
}

void InputField::FocusNext() {
  std::vector<InputField*> fields;
  for (const VisibleNode& item : Canvas::Visible()) {
    if (auto* field = item.node->Get<InputField>()) fields.push_back(field);
  }
  const auto own = std::ranges::find(fields, this);
  // Wraps around: of three fields, the one at index 2 goes to (2 + 1) % 3 = 0. A field that is not
  // visible itself leaves the focus where it is.
  if (own != fields.end()) fields[(own - fields.begin() + 1) % fields.size()]->Focus();
}

void InputField::Show() {
  const std::string shown =
      password ? engine::EncodeUtf8(std::u32string(engine::DecodeUtf8(typed).size(), U'•')) : typed;
  content->SetText(HasFocus() ? shown + "|" : shown);
  if (placeholder) placeholder->SetActive(typed.empty() && !HasFocus());
}

}  // namespace ui
