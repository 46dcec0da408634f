#pragma once

#include "engine/effects/curve.h"
#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

namespace ui {
class Image;
}

namespace engine {

/// One property of one part over time: `<Track part="arm" property="angle" keys="0 0, 0.3 25, 0.6 0"/>`.
/// "x" and "y" are offsets from where the scene puts the part; "flip" is the turn about y.
class Track final : public Component {
 public:
  enum class Property { X, Y, Scale, ScaleX, ScaleY, Angle, Flip, Alpha, Active };

  void Apply(float time);

 private:
  Field<Node> part{this, "part"};
  Setting<Property> property{this, "property"};
  Setting<Curve> keys{this, "keys"};
};
void ParseValue(std::string_view text, Track::Property& property);

/// A moment of a clip: `<Cue at="1.5" do="TutorialManager.ShowHint"/>`. It also raises OnCue with its id.
class Cue final : public Component {
 public:
  Setting<float> at{this, "at"};
  SceneAction action{this, "do"};
};

/// A named animation, made of the tracks and cues inside it: `<Clip id="wave" length="1.2">`.
class Clip final : public Component {
 public:
  Setting<float> length{this, "length", 1};
};

/// Other pictures for some parts: `<Skin id="gold" parts="body leaf" pictures="items/a items/b"/>`.
class Skin final : public Component {
 public:
  Skin();
  void Apply() const;

 private:
  Fields<ui::Image> parts{this, "parts"};
  Setting<std::vector<Picture>> pictures{this, "pictures"};
};

/// Plays the clips inside its node on the parts beside them: characters, and designer-made animations.
class PartAnimator final : public Component {
 public:
  Event<const std::string&> OnCue;

  /// Replaces the clip that is playing. Throws at an unknown name, as do Length and SetSkin.
  void Play(const std::string& clipName, bool loop = false);
  float Length(const std::string& clipName) const;
  void SetSkin(const std::string& skinName);
  /// A frozen animator holds its pose.
  void SetFrozen(bool value) { frozen = value; }
  /// The id of the clip that was played last, or "".
  std::string CurrentClip() const { return clip ? clip->GetNode().Id() : ""; }

 private:
  void OnEnable() override;
  void Update() override;
  void Advance(float to);

  /// A clip that loops whenever the node is active.
  Setting<std::string> autoplay{this, "autoplay"};
  Ref<Clip> clip;
  std::vector<Ref<Track>> tracks;
  std::vector<Ref<Cue>> cues;
  float time = 0;
  int plays = 0;
  bool looping = false, frozen = false;
};

}  // namespace engine
