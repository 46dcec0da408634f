#pragma once

#include <optional>

#include "engine/scene/callback.h"
#include "engine/sequence/sequence.h"

/// Lets a sequence wait for a callback: hand it to the call that answers, `co_await reply.Arrival()`, then
/// read it.
template <class Answer>
class Reply final : public engine::Object {
 public:
  operator engine::Callback<const Answer&>() {
    return {this, [this](const Answer& given) { answer = given; }};
  }
  engine::Sequence Arrival() const {
    return engine::WaitUntil([this] { return answer.has_value(); });
  }
  Answer& operator*() { return answer.value(); }
  Answer* operator->() { return &answer.value(); }

 private:
  std::optional<Answer> answer;
};
