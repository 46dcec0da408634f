/*
 * Declares a component that tracks its scaling in one handle, overwritten by each call.
 */
#pragma once

#include "engine/effects/curve.h"
#include "engine/scene/component.h"

/// Scales its node over time.
class SizeScaler final : public engine::Component {
 public:
  void StartScaling(engine::Vec3 newScale, float duration, engine::Curve animCurve = {});

 private:
  SequenceHandle scalingEnum;
};
