/*
 * Builds the clicker's board and runs its tiles. The scene's layout text becomes one PawPosition a
 * round; PrepareBoard checks the round's layout against the manager's round data, deals the
 * prizes, lays out the spots and clones a tile for each. A tile does not judge its own tap: it
 * hands itself to ClickerGameManager, which calls Open when the tap counts. The tiles go when
 * RoundCompleted is raised or a new board is built.
 */
#include "events/clicker/clicker_board.h"

#include <sstream>

#include "engine/effects/tween.h"
#include "engine/loading/registration.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "engine/ui/text.h"
#include "events/clicker/clicker_game_manager.h"
#include "events/clicker/clicker_screens.h"
#include "events/events_manager.h"

namespace {
const engine::Registration<PawTile> kTile("PawTile");
const engine::Registration<PawDisplay> kDisplay("PawDisplay");
const engine::Registration<ClickerGameBoard> kBoard("ClickerGameBoard");

constexpr int kSpriteVariants = 3;
constexpr float kPopScale = 1.1F, kPopSeconds = 0.05F, kShrinkSeconds = 0.12F;

const EventContentAsset* Content() {
  const auto& content = Quorin::Event::EventsManager::Instance->CalledContent();
  return content ? content.get() : nullptr;
}

// The text "4 3; ; 5 4" gives two layouts: the blank round is dropped, and "5 4" becomes round 1,
// counted from 0.
std::vector<PawPosition> ParseLayouts(const std::string& text) {
  std::vector<PawPosition> layouts;
  std::stringstream rounds(text);
  std::string round;
  while (std::getline(rounds, round, ';')) {
    PawPosition layout;
    std::stringstream rows(round);
    for (int tiles = 0; rows >> tiles;) layout.colLength.push_back(tiles);
    layout.rowCount = int(layout.colLength.size());
    if (layout.rowCount > 0) layouts.push_back(std::move(layout));
  }
  return layouts;
}
}  // namespace

void PawTile::Awake() {
  btn->onClick.Subscribe(this, [this] {
    if (ClickerGameManager::Instance) ClickerGameManager::Instance->Click(*this);
  });
}

void PawTile::GetSprite(int variant) {
  spriteID = variant;
  if (PawDisplay* display = GetNode().Get<PawDisplay>()) display->Dress(variant);
}

void PawDisplay::Start() {
  if (const PawTile* tile = GetNode().Get<PawTile>()) Dress(tile->spriteID);
}

void PawDisplay::Dress(int spriteID) {
  const EventContentAsset* content = Content();
  if (!content) return;
  const auto index = std::size_t(spriteID);
  if (const engine::Picture idle = content->SpriteAt("tileIdleSprites", index)) idleSprite->SetPicture(idle);
  if (const engine::Picture track = content->SpriteAt("tileTrackSprites", index))
    holdSprite->SetPicture(track);
  const engine::Picture pressed = content->SpriteAt("tilePressSprites", index);
  PawTile* tile = GetNode().Get<PawTile>();
  if (pressed && tile) tile->ChangePressedSprite(pressed);
}

void PawTile::ImageAnimation(bool opened) {
  prize->SetPicture(EventRewardAnimation::RewardPicture(rewardType));
  // A key or a single prize shows no number; an amount of 5 shows 5.
  if (rewardType == "Key" || rewardAmount <= 1) {
    prizeAmount->SetText("");
  } else {
    prizeAmount->SetNumber(rewardAmount);
  }
  // The turf is hidden by its scale, the same value that Open animates down to 0, so a tile dealt
  // open and a tapped one end alike.
  pawIdle->GetNode().SetScale(opened ? 0.0F : 1.0F);
  pawTrack->GetNode().SetActive(opened);
  btn->SetInteractable(!opened);
}

// ImageAnimation set the prize's picture and amount when the tile was dealt, so only the reveal is
// left.
void PawTile::Open() {
  BtnInteractableFalse();
  pawTrack->GetNode().SetActive(true);
  opening = Run(IdleSpriteScaleToZero());
}

engine::Sequence PawTile::IdleSpriteScaleToZero() {
  engine::Tween::Scale(pawIdle->GetNode(), kPopScale, kPopSeconds);
  // The shrink waits for the pop to end, as both drive the same scale. The sequence itself ends
  // when the shrink starts, not when it is done.
  co_await Wait(kPopSeconds);
  engine::Tween::Scale(pawIdle->GetNode(), 0, kShrinkSeconds);
}

void ClickerGameBoard::Awake() {
  Instance = this;
  layouts = ParseLayouts(*pawPositions);
}

void ClickerGameBoard::Start() {
  ClickerGameManager::Instance->RoundCompleted.Subscribe(this,
                                                         &ClickerGameBoard::DevazerivEvuve_RoundCompleted);
}

void ClickerGameBoard::OnDestroy() {
  // The manager clears Instance when it is destroyed, which can come first.
  if (ClickerGameManager::Instance) ClickerGameManager::Instance->RoundCompleted.Unsubscribe(this);
}

const PawPosition* ClickerGameBoard::LayoutOf(int round) const {
  return round >= 0 && round < std::ssize(layouts) ? &layouts[round] : nullptr;
}

void ClickerGameBoard::DevazerivEvuve_RoundCompleted() {
  for (const Ref<PawTile>& tile : tiles) {
    if (tile) tile->GetNode().Destroy();
  }
  tiles.clear();
}

void ClickerGameBoard::SpawnPaw(const TileSpot& spot, const DealtTile& dealt, engine::Vec2 area,
                                engine::Random& rnd) {
  // Counted before the check for a PawTile below: PrepareBoard's loop advances by this alone and
  // would not end if the early return left it unchanged.
  const int id = pawSpawnCount++;
  Node& node = pawTile->Clone(*boardArea);
  node.SetId("pawTile" + std::to_string(id));
  // Anchors are shares of the area: a spot at 200 with size 100 in an area 1000 wide spans 0.2 to
  // 0.3.
  node.SetPlacement({spot.pos / area, (spot.pos + spot.size) / area, {}, {}});
  PawTile* found = node.Get<PawTile>();
  if (!found) return;
  PawTile& tile = *found;
  tile.id = id;
  tile.rewardType = dealt.rewardType;
  tile.rewardAmount = dealt.amount;
  tile.GetSprite(rnd.Range(0, kSpriteVariants));
  tile.ImageAnimation(dealt.open);
  tiles.emplace_back(&tile);
}

// Needs roundData to hold the current round already. On false the old tiles stay and nothing is
// dealt, and the callers leave the scene.
bool ClickerGameBoard::PrepareBoard() {
  ClickerGameManager& manager = *ClickerGameManager::Instance;
  ClickerUserData& progress = manager.Progress();
  manager.eventIsComplete = progress.isCompleted;
  // The deal's seed is round + amountSeedIndex, so a completed event is dealt anew: with an index
  // of 10, round 2 gets 13 instead of 12.
  if (progress.isCompleted) ++amountSeedIndex;
  if (progress.round >= kClickerMaxRounds) progress.round = 0;
  const int round = progress.round;
  const PawPosition* layout = LayoutOf(round);
  if (!layout || layout->TileCount() != manager.roundData.pawsCount) {
    engine::Log::Error("The board's layout of round " + std::to_string(round + 1) + " does not hold its " +
                       std::to_string(manager.roundData.pawsCount) + " tiles.");
    return false;
  }
  DevazerivEvuve_RoundCompleted();
  const std::vector<DealtTile> dealt =
      DealBoard(manager.roundData, progress, layout->TileCount(), round + amountSeedIndex);
  const engine::Vec2 area = boardArea->Size();
  const std::vector<TileSpot> spots = LayTiles(*layout, area.x, area.y, *gapX, *gapY);
  // Seeded by the round alone, so a rebuilt round starts from the same sprite draws.
  engine::Random rnd(static_cast<std::uint64_t>(round) + 1);
  tileSize = spots.empty() ? 0 : spots.front().size;
  pawSpawnCount = 0;
  while (pawSpawnCount < std::ssize(spots) && pawSpawnCount < std::ssize(dealt)) {
    SpawnPaw(spots[pawSpawnCount], dealt[pawSpawnCount], area, rnd);
  }
  manager.ShowHowToPlayInit();
  return true;
}
