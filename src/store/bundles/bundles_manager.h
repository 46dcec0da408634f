#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"

class Bundle;
namespace Networking {
struct IAccountDetailsData;
struct IPurchasedResponse;
}  // namespace Networking
namespace ui {
class Popup;
}

/// The three bundles that a lobby button offers: beginner, super and ultimate.
class BundlesManager final : public engine::Component {
 public:
  using Bundle = ::Bundle;

  static inline Ref<BundlesManager> Instance;

  BundlesManager();

  /// The name of a kind of power-up, in the order of the bundles' older lists.
  static std::optional<std::string> GetPowerupByIndex(int index);

  void BuyBundle(int bundleIndex);
  /// Credits what the backend's answer lists.
  void BundleBought(const Networking::IPurchasedResponse& response);

  Setting<std::vector<std::string>> BundleProductIDs{this, "BundleProductIDs"};

 private:
  void Awake() override;
  void Start() override;
  void OnPlayerLogin(const Networking::IAccountDetailsData& response, bool explicitLinking);
  void OnIAPInitialized();
  std::array<Ref<Bundle>, 3> Cards() const { return {BeginnerBundle, SuperBundle, UltimateBundle}; }

  Field<Node> bundlesBTN{this, "bundlesBTN"};
  Field<ui::Popup> bundlesPUP{this, "Bundles_PUP"};
  Field<Bundle> BeginnerBundle{this, "BeginnerBundle"};
  Field<Bundle> SuperBundle{this, "SuperBundle"};
  Field<Bundle> UltimateBundle{this, "UltimateBundle"};
};
