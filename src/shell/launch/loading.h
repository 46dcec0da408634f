#pragma once

#include "shell/launch/consent.h"

namespace ui {
class Image;
}

/// The frame rate for a device with that much memory.
int FrameRateForMemory(int megabytes);

/// The first scene: it brings up the backend, asks for consent where that is needed, and loads the main
/// scene.
class Loading final : public ConsentForm {
 public:
  void AgreeOnClick();
  void LoadLevel(int sceneIndex) { loading = Run(LoadingScene(sceneIndex)); }
  /// The index of the scene after this one.
  static int GetBuildIndex();

 private:
  void Awake() override;
  void Start() override;
  Sequence LoadingScene(int sceneIndex);

  Field<ui::Image> ProgressBar{this, "ProgressBar"};
  SequenceHandle loading;
};
