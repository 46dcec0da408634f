#pragma once

/// Gives the power-up bar the server's cooldown and daubs to fire, or the analytics service's overrides of them.
/// What neither names stays as it is.
void ApplyPowerupTuning();
