/*
 * Shows called numbers as balls on a rail and has each one spoken. A call takes a free ball, or
 * the oldest one once the rail is full, puts it at the front of visibleCallSlots, fills it and
 * slides the rest along. The order of that list is the order on the rail, and an index in it is
 * also an index into slotsPositions. Starting or clearing a session empties the rail.
 */
#include "bingo/gameplay/calls_announcer.h"

#include "bingo/round/round.h"
#include "engine/effects/tween.h"
#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/audio/sfx_storage.h"
#include "shell/foundations/z_helper.h"

namespace {

const engine::Registration<CallSlot> kSlot("CallSlot");
const engine::Registration<CallsAnnouncer> kAnnouncer("CallsAnnouncer");

constexpr float kSlideSeconds = 0.5F;
constexpr float kRollDegrees = -200;

}  // namespace

void CallSlot::SetData(const std::string& letter, int number, engine::Color color,
                       const engine::Picture& icon) {
  letterTXT->SetText(letter);
  letterTXT->SetColor(color);
  numberTXT->SetNumber(number);
  numberTXT->SetColor(color);
  circleIMG->SetPicture(icon);
  // A reused ball is still visible, so it is hidden at once to let Show play its entrance again.
  myUIE->HideImmediate();
  myUIE->Show();
  // The ball starts turned by -200 degrees and rolls upright within half a second.
  circleIMG->GetNode().SetAngle(kRollDegrees);
  engine::Tween::Rotate(circleIMG->GetNode(), {}, kSlideSeconds, engine::Ease::OutCubic);
}

void CallSlot::Hide(bool immediate) { myUIE->ChangeVisibility(false, immediate); }

void CallsAnnouncer::Start() {
  Round::Any().SessionInitialized.Subscribe(this, [this](const SessionProperties&) { ClearData(); });
  Round::Any().CallMade.Subscribe(this, &CallsAnnouncer::OnCallMade);
  Round::Any().SessionCleared.Subscribe(this, &CallsAnnouncer::ClearData);
}

void CallsAnnouncer::OnCallMade(int number, int /*indexInList*/, int letterIndex) {
  const bool railIsFull = visibleCallSlots.size() == callSlots.size();
  // Until the rail is full, balls are taken in order: with two showing, the next is callSlots[2].
  // After that the last entry, the oldest call, is recycled.
  const Ref<CallSlot> ball = railIsFull ? visibleCallSlots.back() : callSlots[visibleCallSlots.size()];
  if (railIsFull) visibleCallSlots.pop_back();
  visibleCallSlots.insert(visibleCallSlots.begin(), ball);

  // The letter index picks the name, colour and picture alike; at() throws if either list is too
  // short for it.
  ball->SetData(ZHelper::GetLetterName(letterIndex), number, colors->at(letterIndex),
                sprites->at(letterIndex));
  RepositionSlots();
  SFXStorage::Instance->PlayBingoNumber(number);
}

void CallsAnnouncer::RepositionSlots() {
  Node& newest = visibleCallSlots.front()->GetNode();
  newest.SetPlacement(slotsPositions[0]->GetPlacement());
  newest.BringToFront();
  repositioningEnum = Run(RepositioningSlots());
}

engine::Sequence CallsAnnouncer::RepositioningSlots() {
  std::vector<engine::Placement> starts;
  // The starts are recorded once, so that each step blends from a fixed point and not from where
  // the last step left the ball.
  for (const auto& ball : visibleCallSlots) starts.push_back(ball->GetNode().GetPlacement());
  co_await engine::Animate(kSlideSeconds, [&](float t) {
    // Index 0 is skipped because RepositionSlots has already put the newest ball in its place.
    for (size_t i = 1; i < starts.size(); ++i) {
      visibleCallSlots[i]->GetNode().SetPlacement(Lerp(starts[i], slotsPositions[i]->GetPlacement(), t));
    }
  });
}

void CallsAnnouncer::ClearData() {
  // The slide indexes visibleCallSlots by the count it began with, so it must stop before the list
  // is emptied.
  repositioningEnum.Stop();
  visibleCallSlots.clear();
  for (const auto& ball : callSlots) ball->Hide(/*immediate=*/true);
}
