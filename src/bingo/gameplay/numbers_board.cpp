#include "bingo/round/bingo_manager.h"
#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"

namespace {

/// The board of all 75 numbers, on which the called ones light up. It stays dark in the tutorial.
class NumbersBoard final : public engine::Component {
 private:
  void Start() override {
    BingoManager::Instance->CallMade.Subscribe(this, &NumbersBoard::OnCallMade);
    Round::Any().SessionCleared.Subscribe(this, &NumbersBoard::ClearData);
  }

  void OnCallMade(int number, int /*nIndexInList*/, int /*letterIndex*/) {
    numbers[number - 1]->SetActive(true);
  }

  void ClearData() {
    for (const auto& light : numbers) light->SetActive(false);
    board->HideImmediate();
  }

  Field<ui::Element> board{this, "numbersBoardUIE"};
  Fields<Node> numbers{this, "calledNumber"};
};

const engine::Registration<NumbersBoard> kRegistration("NumbersBoard");

}  // namespace
