#pragma once

#include "bingo/round/bingo_data.h"
#include "engine/scene/component.h"

namespace ui {
class Element;
class Text;
}  // namespace ui
class Portrait;

/// A name of more than six characters is cut to those, and followed by "..".
std::string ShortenedName(const std::string& name);

/// One row of the ranking board.
class RankSlot final : public engine::Component {
 public:
  RankSlot();

  /// Slides the row out, and in again with that bingo's maker and place.
  void UpdateData(const BingoData& bingo, const std::string& rank);
  void Hide(bool immediate);

 private:
  Sequence UpdatingData(BingoData bingo, std::string rank);

  Field<ui::Element> myUIE{this, "row"};
  Field<ui::Text> nameTXT{this, "nameTXT"};
  Field<ui::Text> rankTXT{this, "rankTXT"};
  Field<Portrait> portrait{this, "portrait"};
  /// Marks the player's own bingo.
  Field<Node> ownMark{this, "ownMark"};
  Setting<float> hidingDuration{this, "hidingDuration", 0.2F};
  SequenceHandle updatingDataEnum;
};

/// Lists the room's bingos: the first three keep their rows, and every later one takes the last row.
class RankingBoard final : public engine::Component {
 private:
  void Start() override;
  void OnBingoMade(const BingoData& bingoData);
  void ClearData();

  Fields<RankSlot> rankSlots{this, "rankSlot"};
  int bingosMade = 0;
};
