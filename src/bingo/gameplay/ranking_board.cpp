/*
 * Lists bingos in the order they are made. RankingBoard counts them and hands each to a row, and
 * RankSlot hides the row, waits, swaps its contents and shows it again. Clearing the session
 * resets the count and hides the rows at once.
 */
#include "bingo/gameplay/ranking_board.h"

#include <algorithm>

#include "bingo/round/bingo_manager.h"
#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/ui/text.h"
#include "player/cosmetics/portrait.h"
#include "shell/foundations/z_helper.h"

namespace {

const engine::Registration<RankSlot> kSlot("RankSlot");
const engine::Registration<RankingBoard> kBoard("RankingBoard");

constexpr int kLongestName = 6;

// In UTF-8 the bytes after a character's first have the form 10xxxxxx, so a two-byte letter counts
// once.
bool StartsACharacter(char utf8Byte) { return (utf8Byte & 0xC0) != 0x80; }

}  // namespace

std::string ShortenedName(const std::string& name) {
  int characters = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    // The cut falls where the seventh character starts, so no character is split: "Dragonfly"
    // becomes "Dragon..", while "Dragon" stays whole.
    if (StartsACharacter(name[i]) && ++characters > kLongestName) return name.substr(0, i) + "..";
  }
  return name;
}

RankSlot::RankSlot() = default;

void RankSlot::UpdateData(const BingoData& bingo, const std::string& rank) {
  updatingDataEnum = Run(UpdatingData(bingo, rank));
}

// Both parameters are taken by value, since the sequence reads them after the wait, when the
// caller's references may be gone.
engine::Sequence RankSlot::UpdatingData(BingoData bingo, std::string rank) {
  myUIE->Hide();
  co_await Wait(hidingDuration);
  nameTXT->SetText(ShortenedName(bingo.PlayerName));
  rankTXT->SetText(rank);
  portrait->Show(bingo.PlayerAvatarIndex, bingo.PlayerFrameIndex);
  ownMark->SetActive(bingo.LocalPlayer);
  myUIE->Show();
}

void RankSlot::Hide(bool immediate) {
  // Without this stop, an update still waiting would show the row again.
  updatingDataEnum.Stop();
  myUIE->ChangeVisibility(false, immediate);
}

void RankingBoard::Start() {
  BingoManager::Instance->BingoMade.Subscribe(this, &RankingBoard::OnBingoMade);
  Round::Any().SessionCleared.Subscribe(this, &RankingBoard::ClearData);
}

void RankingBoard::OnBingoMade(const BingoData& bingoData) {
  ++bingosMade;
  // The row is capped but the place is not: with three rows, the fifth bingo goes to index 2 and
  // is still labelled as fifth.
  rankSlots[std::min(bingosMade, rankSlots.Count()) - 1]->UpdateData(bingoData,
                                                                     ZHelper::NumberToPosition(bingosMade));
}

void RankingBoard::ClearData() {
  bingosMade = 0;
  for (const auto& row : rankSlots) row->Hide(/*immediate=*/true);
}
