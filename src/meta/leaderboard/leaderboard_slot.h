#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"
#include "meta/leaderboard/leaderboard_rules.h"
#include "platform/profanity/profanity_filter.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

/// One row of a board: picture, name, points, rounds and place. Both boards use it.
class LeaderboardSlot final : public engine::Component {
 public:
  /// Another player's picture is fetched only from a web address, and shows the built-in avatar until it has
  /// come.
  void SetSlot(const LeaderBoardPlayerData& playerData, bool isLocalPlayer);
  /// Stops the download and lets the fetched picture go.
  void LeaderboardClosed();

  ui::Text& PointsText() const { return *pointsTXT; }
  int Placement() const { return placement; }

 private:
  void OnDisable() override { download = {}; }

  Field<ui::Image> playerIconIMG{this, "playerIconIMG"};
  Field<ui::Image> playerFrameIMG{this, "playerFrameIMG"};
  Field<ui::Image> crownIMG{this, "crownIMG"};
  Field<ui::Image> backgroundIMG{this, "backgroundIMG"};
  Field<ui::Text> playerNameTXT{this, "playerNameTXT"};
  Field<ui::Text> pointsTXT{this, "pointsTXT"};
  Field<ui::Text> roundsTXT{this, "roundsTXT"};
  Field<ui::Text> placementTXT{this, "placementTXT"};
  Setting<int> Mask{this, "Mask"};
  Setting<std::vector<std::string>> Sources{this, "Sources"};
  Setting<engine::Picture> firstPlaceCrown{this, "firstPlaceCrown"};
  Setting<engine::Picture> secondPlaceCrown{this, "secondPlaceCrown"};
  Setting<engine::Picture> thirdlaceCrown{this, "thirdlaceCrown"};
  Setting<engine::Picture> defaultBackground{this, "defaultBackground"};
  Setting<engine::Picture> currentPlayerBackground{this, "currentPlayerBackground"};
  Setting<engine::Color> firstPlaceColorPreset{this, "firstPlaceColorPreset"};
  Setting<engine::Color> secondPlaceColorPreset{this, "secondPlaceColorPreset"};
  Setting<engine::Color> thirdlaceColorPreset{this, "thirdlaceColorPreset"};
  Setting<engine::Color> defaultColorPreset{this, "defaultColorPreset"};

  int placement = -1;
  engine::Picture lastDownloadedAvatar;
  SequenceHandle download;
  std::optional<platform::ProfanityFilter> filter;
};

/// One row of the reward table.
class LeaderBoardRewardsRow final : public engine::Component {
 public:
  void SetRow(const LeaderBoardRewardsRowData& rowData);

 private:
  Field<ui::Text> reward_1TXT{this, "reward_1TXT"};
  Field<ui::Text> reward_2TXT{this, "reward_2TXT"};
  Field<ui::Text> rangeTXT{this, "rangeTXT"};
};
