#pragma once

#include <string>
#include <vector>

#include "engine/system/random.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "events/clicker/clicker_rules.h"

/// Dresses a tile in the event's pictures of its sprite variant: the turf, the dug patch and the pressed
/// look. Where the content lacks one, the tile keeps the scene's.
class PawDisplay final : public engine::Component {
 public:
  void Dress(int spriteID);

 private:
  void Start() override;

  Field<ui::Image> idleSprite{this, "pawIdle"};
  Field<ui::Image> holdSprite{this, "pawTrack"};
};

/// One tile of the clicker board: closed turf until it is tapped, then the dug patch and its prize.
class PawTile final : public engine::Component {
 public:
  int id = 0;
  std::string rewardType;
  int rewardAmount = 0;
  int spriteID = 0;

  ui::Button& Button() const { return *btn; }
  /// Gives the tile its sprite variant, which its display dresses it in.
  void GetSprite(int variant);
  /// Closed, or opened at once.
  void ImageAnimation(bool opened);
  /// The look after a tap: the turf pops away and the prize shows.
  void Open();
  void BtnInteractableFalse() { btn->SetInteractable(false); }
  /// The picture that the tile shows while pressed.
  void ChangePressedSprite(const engine::Picture& sprite) { btn->SetPicture(sprite); }

 private:
  void Awake() override;
  /// The turf pops, then shrinks away.
  Sequence IdleSpriteScaleToZero();

  Field<ui::Button> btn{this, "btn"};
  Field<ui::Image> pawIdle{this, "pawIdle"};
  Field<ui::Image> pawTrack{this, "pawTrack"};
  Field<ui::Image> prize{this, "prize"};
  Field<ui::Text> prizeAmount{this, "prizeAmount"};
  SequenceHandle opening;
};

/// Builds the board of the current round from its layout, its pool and its seed.
class ClickerGameBoard final : public engine::Component {
 public:
  static inline Ref<ClickerGameBoard> Instance;

  /// The edge of a tile, read by the reward fly-in.
  float tileSize = 0;
  /// Starts at 10 each visit, and grows at each build of a completed event.
  int amountSeedIndex = kFirstSeedIndex;

  /// The layout of round `round`, or none.
  const PawPosition* LayoutOf(int round) const;
  /// Builds the manager's current round. False when the layout does not hold the round's tiles.
  bool PrepareBoard();
  /// Takes the tiles away, at a round's end.
  void DevazerivEvuve_RoundCompleted();
  const std::vector<Ref<PawTile>>& Tiles() const { return tiles; }

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  /// Places tile number `pawSpawnCount` on `spot` of an area of `area`, with what the deal gave it.
  void SpawnPaw(const TileSpot& spot, const DealtTile& dealt, engine::Vec2 area, engine::Random& rnd);

  Field<Node> boardArea{this, "boardArea"};
  Field<Node> pawTile{this, "pawTile"};
  /// The rounds' layouts: rows separated by ";", each the tiles of its rows, such as "4 3 4; 5 4 5".
  Setting<std::string> pawPositions{this, "pawPositions"};
  Setting<int> gapX{this, "gapX", 40};
  Setting<int> gapY{this, "gapY", 0};

  std::vector<PawPosition> layouts;
  std::vector<Ref<PawTile>> tiles;
  int pawSpawnCount = 0;
};
