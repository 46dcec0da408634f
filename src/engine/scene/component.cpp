/*
 * Runs a component's sequences and timers through the scheduler, under separate kinds so that
 * stopping one leaves the other alone. Timers are plain functions wrapped in small sequences.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/sequence/scheduler.h"
#include "engine/system/time.h"

namespace engine {
namespace {

Sequence CallOnce(float delay, std::function<void()> call) {
  co_await Wait(delay);
  call();
}

Sequence CallRepeatedly(float firstDelay, float interval, Callback<> call) {
  // Late calls neither shift the schedule nor pile up: with an interval of 1, a call due at 2 that
  // runs at 2.1 is followed by one due at 3, but if it runs at 3.5, the next is due at 3.5.
  for (double due = Time::Now() + firstDelay;; due = std::max(due + interval, Time::Now())) {
    co_await Wait(due - Time::Now());
    call();
  }
}

}  // namespace

SequenceHandle Component::Run(Sequence sequence, std::source_location where) {
  if (!IsActive()) return {};
  // Set before the start, as the sequence runs at once and may itself stop all sequences.
  ranSequences = true;
  return Scheduler::Start(this, std::move(sequence), Scheduler::Kind::Sequence, where);
}

void Component::StopAllSequences() {
  if (std::exchange(ranSequences, false)) Scheduler::Stop(this, Scheduler::Kind::Sequence);
}

SequenceHandle Component::Invoke(float delay, std::function<void()> call, std::source_location where) {
  return Scheduler::Start(this, CallOnce(delay, std::move(call)), Scheduler::Kind::Timer, where);
}

SequenceHandle Component::InvokeRepeating(float firstDelay, float interval, std::function<void()> call,
                                          std::source_location where) {
  return Scheduler::Start(this, CallRepeatedly(firstDelay, interval, {this, std::move(call), where}),
                          Scheduler::Kind::Timer, where);
}

void Component::CancelAllInvokes() { Scheduler::Stop(this, Scheduler::Kind::Timer); }

}  // namespace engine
