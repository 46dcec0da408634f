/*
 * Queues touches and keys as closures and replays them in order when Dispatch runs, while
 * CancelTouch acts at once. One shared state carries a touch from Down through Move to Up: the
 * node that may be tapped, the node that may be dragged, and those under the pointer. The press
 * and the drag can belong to different nodes, until movement past the threshold releases the first
 * in favour of the second.
 */
#include "engine/ui/input.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/ui/canvas.h"

namespace ui {
namespace {

using engine::Node;
using engine::Ref;
using engine::Vec2;

constexpr float kDragThreshold = 12;

struct State {
  std::vector<std::function<void()>> reports;
  Touch touch;
  Ref<Node> pressed, dragged;
  std::vector<Ref<Node>> hovered;
  bool down = false, dragging = false;
};
State state;

template <class... Parameters, class... Arguments>
void Notify(const Ref<Node>& node, void (TouchHandler::*notice)(Parameters...),
            const Arguments&... arguments) {
  // The node and the count are checked again on each pass, because a handler may cancel the touch
  // or change the components. Each call has its own try, so one that throws does not keep the
  // notice from the rest.
  for (size_t i = 0; node && i < node->Components().size(); ++i) {
    try {
      if (auto* handler = dynamic_cast<TouchHandler*>(node->Components()[i].get()))
        (handler->*notice)(arguments...);
    } catch (...) {
      engine::LogCurrentException(std::source_location::current());
    }
  }
}

Node* FirstThat(bool (TouchHandler::*takes)() const, Node* node) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      const auto* handler = dynamic_cast<const TouchHandler*>(component.get());
      if (handler && (handler->*takes)()) return node;
    }
    if (node->Order()) break;  // What is lifted onto its own canvas no longer drags what it came from.
  }
  return nullptr;
}

/// Moves the pointer, and returns the node under it.
Node* MoveTo(Vec2 position) {
  state.touch.delta = position - std::exchange(state.touch.position, position);
  Node* hit = Canvas::HitTest(position);
  std::vector<Ref<Node>> hovered;
  // Ancestors count as hovered too, so moving between two children sends their parent nothing.
  for (Node* node = hit; node; node = node->Parent()) hovered.emplace_back(node);
  const auto before = std::exchange(state.hovered, hovered);
  for (const Ref<Node>& node : before) {
    if (std::ranges::find(hovered, node) == hovered.end()) Notify(node, &TouchHandler::OnPointerExit);
  }
  for (const Ref<Node>& node : hovered) {
    if (std::ranges::find(before, node) == before.end()) Notify(node, &TouchHandler::OnPointerEnter);
  }
  return hit;
}

void Down(Vec2 position) {
  // A touch still in progress is ended first, so its nodes get their release and end of drag.
  Input::CancelTouch();
  Node* hit = MoveTo(position);
  state.touch = {position, position};
  state.down = true;
  state.pressed = FirstThat(&TouchHandler::TakesTaps, hit);
  state.dragged = FirstThat(&TouchHandler::TakesDrags, hit);
  Notify(state.dragged, &TouchHandler::OnPossibleDrag, state.touch);
  Notify(state.pressed, &TouchHandler::OnPress, state.touch);
}

Node* Move(Vec2 position) {
  Node* hit = MoveTo(position);
  if (!state.dragged || !state.dragged->ActiveInHierarchy()) return hit;
  if (!state.dragging && engine::Length(position - state.touch.start) > kDragThreshold) {
    state.dragging = true;
    Notify(std::exchange(state.pressed, nullptr), &TouchHandler::OnRelease);
    Notify(state.dragged, &TouchHandler::OnBeginDrag, state.touch);
    // The first drag covers the whole way from the start: going from 100 over 108 to 115 it
    // reports 15, not 7.
    state.touch.delta = position - state.touch.start;
  }
  if (state.dragging && state.touch.delta != Vec2())
    Notify(state.dragged, &TouchHandler::OnDrag, state.touch);
  return hit;
}

void Up(Vec2 position) {
  const Ref<Node> pressed = state.pressed;
  // The press shrinks a button, which must not make a touch on its edge miss it.
  Notify(pressed, &TouchHandler::OnRelease);
  // Move may start a drag here, which clears the pressed node and so rules out the tap.
  const Node* under = FirstThat(&TouchHandler::TakesTaps, Move(position));
  const bool tapped = std::exchange(state.pressed, nullptr) && pressed == under;
  // Comes before the tap, so its handler already finds the touch over.
  Input::CancelTouch();
  if (tapped) Notify(pressed, &TouchHandler::OnTap, state.touch);
}

}  // namespace

void Input::TouchDown(Vec2 position) {
  state.reports.emplace_back([=] { Down(position); });
}
void Input::TouchMove(Vec2 position) {
  state.reports.emplace_back([=] { Move(position); });
}
void Input::TouchUp(Vec2 position) {
  state.reports.emplace_back([=] { Up(position); });
}
void Input::Press(Key key) {
  state.reports.emplace_back([=] { OnKey.Raise(key); });
}
void Input::Type(const std::string& text) {
  state.reports.emplace_back([=] { OnText.Raise(text); });
}

void Input::Wheel(float notches) {
  state.reports.emplace_back([=] {
    Notify(FirstThat(&TouchHandler::TakesDrags, MoveTo(state.touch.position)), &TouchHandler::OnWheel,
           notches);
  });
}

void Input::CancelTouch() {
  state.down = false;
  // Each field is cleared before its notice, so a handler that cancels again does not repeat it.
  Notify(std::exchange(state.pressed, nullptr), &TouchHandler::OnRelease);
  const Ref<Node> dragged = std::exchange(state.dragged, nullptr);
  if (std::exchange(state.dragging, false)) Notify(dragged, &TouchHandler::OnEndDrag, state.touch);
}

Vec2 Input::Position() { return state.touch.position; }
bool Input::IsDown() { return state.down; }

void Input::Reset() { state = {}; }

void Input::Dispatch() {
  // Taking the queue out first leaves reports made by a handler for the next Dispatch.
  for (const auto& report : std::exchange(state.reports, {})) report();
}

}  // namespace ui
