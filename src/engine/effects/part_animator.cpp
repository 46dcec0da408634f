/*
 * Plays a clip by setting its tracks to the present time and firing the cues that the time has
 * just passed. Play finds the clip by id, collects its tracks and cues and shows its first moment
 * at once; Update then moves the time on. Both go through Advance, the one place that applies
 * tracks and fires cues, and a cue's action may lead back into Play.
 */
#include "engine/effects/part_animator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/loading/registration.h"
#include "engine/system/time.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

const Registration<Track> kTrack("Track");
const Registration<Cue> kCue("Cue");
const Registration<Clip> kClip("Clip");
const Registration<Skin> kSkin("Skin");
const Registration<PartAnimator> kAnimator("PartAnimator", {{"Play", &PartAnimator::Play},
                                                            {"SetSkin", &PartAnimator::SetSkin}});

/// Earlier than any cue, so that one at 0 is passed too.
constexpr float kBeforeStart = -1;

template <class T>
T& Named(const Node& animator, const std::string& id) {
  for (const Ref<T>& candidate : animator.GetAllInChildren<T>()) {
    if (candidate->GetNode().Id() == id) return *candidate;
  }
  throw std::invalid_argument("The animator " + animator.Path() + " has no \"" + id + "\"");
}

}  // namespace

void ParseValue(std::string_view text, Track::Property& property) {
  property = Track::Property(ParseChoice(text, "x y scale scale-x scale-y angle flip alpha active"));
}

void Track::Apply(float time) {
  const float value = keys->Evaluate(time);
  Node& node = *part;
  switch (*property) {
    case Property::X:
      node.EditPose().shift.x = value;
      break;
    case Property::Y:
      node.EditPose().shift.y = value;
      break;
    case Property::Scale:
      node.SetScale(value);
      break;
    case Property::ScaleX:
      node.SetScale({value, node.Scale().y});
      break;
    case Property::ScaleY:
      node.SetScale({node.Scale().x, value});
      break;
    case Property::Angle:
      node.SetAngle(value);
      break;
    case Property::Flip:
      // The turn about x is reset to 0, while the angle that another track may have set is kept.
      node.SetAngles({0, value, node.Angles().z});
      break;
    case Property::Alpha:
      node.SetAlpha(value);
      break;
    case Property::Active:
      node.SetActive(value >= 0.5F);
      break;
  }
}

Skin::Skin() = default;

void Skin::Apply() const {
  // Parts and pictures pair up by position; at() throws when the pictures run out.
  for (int i = 0; i < parts.Count(); ++i) parts[i]->SetPicture(pictures->at(i));
}

void PartAnimator::Play(const std::string& clipName, bool loop) {
  // Throws before anything changes, so an unknown name leaves the present clip running.
  clip = Named<Clip>(GetNode(), clipName);
  tracks = clip->GetNode().GetAllInChildren<Track>();
  cues = clip->GetNode().GetAllInChildren<Cue>();
  looping = loop;
  time = kBeforeStart;
  ++plays;
  Advance(0);
}

float PartAnimator::Length(const std::string& clipName) const {
  return Named<Clip>(GetNode(), clipName).length;
}

void PartAnimator::SetSkin(const std::string& skinName) { Named<Skin>(GetNode(), skinName).Apply(); }

void PartAnimator::OnEnable() {
  if (!autoplay->empty()) Play(autoplay, true);
}

void PartAnimator::Update() {
  if (!clip || frozen || (time >= clip->length && !looping)) return;
  const float wanted = time + Time::Delta();
  const int play = plays;
  Advance(std::min(wanted, *clip->length));
  // A changed count means that a cue has started a clip, whose time must not be touched here.
  if (play != plays || !looping || wanted < clip->length) return;
  time = kBeforeStart;
  // The rest of the frame belongs to the next round: with length 1, time 0.9 and a step of 0.3,
  // the cues from 0 to 0.2 fire too.
  Advance(std::min(wanted - clip->length, *clip->length));
}

void PartAnimator::Advance(float to) {
  // Stored before the cues fire, as a Play called from one of them sets the time anew.
  const float from = std::exchange(time, to);
  for (const Ref<Track>& track : tracks) track->Apply(to);
  for (const Ref<Cue>& cue : std::vector(cues)) {  // A cue may play another clip.
    // The old time is left out and the new one included, so a cue on the border of two frames
    // fires once.
    if (cue->at <= from || cue->at > to) continue;
    cue->action();
    OnCue.Raise(cue->GetNode().Id());
  }
}

}  // namespace engine
