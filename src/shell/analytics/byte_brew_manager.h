#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace platform {
struct StorePurchase;
}

/// Wraps the behaviour-analytics service, whose parameters are all texts. Events raised before it is
/// initialised are dropped.
class ByteBrewManager final : public engine::Component {
 public:
  /// A key and its value; a number is written out.
  struct Parameter {
    Parameter(std::string key, std::string value) : key(std::move(key)), value(std::move(value)) {}
    Parameter(std::string key, int value) : Parameter(std::move(key), std::to_string(value)) {}
    Parameter(std::string key, float value) : Parameter(std::move(key), fmt::format("{}", value)) {}

    std::string key, value;
  };
  using Parameters = std::vector<Parameter>;
  enum class Progress { Started, Completed };

  /// The player's id, or a text that says there is none.
  static std::string UserID();
  /// The pairs as "key=value;key=value;".
  static std::string ParseEventValues(const Parameters& values);

  /// Sends the event with the player's id and variant added.
  void NewCustomEvent(const std::string& eventName, Parameters parameters = {});
  /// Sends a progression event whose stage is the given pairs.
  void NewProgressionEvent(Progress status, const std::string& environment, const Parameters& stage);
  void RecordBuissnessEvent(const platform::StorePurchase& product, const std::string& cartType);

  // The events that describe the player's state.
  void RealPurchase(const platform::StorePurchase& product, const std::string& cardType);
  void ShopFreeBooster(const std::string& itemID);
  void OutOfPowerup();
  void OutOfCoin();
  void OutOfFlower();

 private:
  void Start() override;
  void OnPlayerLogin();
  void SendWithPlayerState(const std::string& eventName, const Parameters& details = {},
                           bool withRounds = true);

  /// The player's A/B variant.
  std::string variantName = "NoVariant";
};
