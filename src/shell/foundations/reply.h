#pragma once

#include <optional>

#include "engine/scene/callback.h"
#include "engine/sequence/sequence.h"

/// Lets a sequence wait for a callback: hand it to the call that answers, `co_await reply.Arrival()`, then
/// read it. Handing it to another call forgets the earlier answer.
template <class Answer>
class Reply final : public engine::Object {
 public:
  template <class Argument>
  operator engine::Callback<Argument>() {
    answer.reset();
    return {this, [this](Argument given) { answer = given; }};
  }
  engine::Sequence Arrival() const {
    return engine::WaitUntil([this] { return answer.has_value(); });
  }
  Answer& operator*() { return answer.value(); }
  Answer* operator->() { return &answer.value(); }

 private:
  std::optional<Answer> answer;
};
