/*
 * Runs the countdown screen between room and round. Showing the menu fills in the current room's
 * picture and name, starts a slow zoom and runs the count as a sequence. When the count reaches
 * zero, the sequence initializes the saved session and opens the gameplay menu. Hiding the menu
 * stops the count and scales the background back.
 */
#include "bingo/gameplay/count_down_menu.h"

#include "bingo/rooms/game_manager.h"
#include "bingo/round/round.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/audio/sfx_storage.h"
#include "shell/foundations/yielders.h"
#include "shell/localization/localization_manager.h"
#include "shell/motion/size_scaler.h"

namespace {

const engine::Registration<CountDownMenu> kRegistration("CountDownMenu");

constexpr int kFirstCount = 5;
constexpr float kZoom = 1.15F;
constexpr float kZoomSeconds = 1.5F;

}  // namespace

void CountDownMenu::Awake() {
  myMenu->OnShow.Subscribe(this, &CountDownMenu::OnShow);
  myMenu->OnHide.Subscribe(this, &CountDownMenu::OnHide);
}

void CountDownMenu::OnShow() {
  const RoomProperties& room = GameManager::Instance->GetCurrentRoom();
  background->SetPicture(room.Splash);
  roomNameTXT->SetText(Translate(room.RoomName));
  // The zoom begins from full size even if the scaling back from an earlier showing was cut short.
  bgSizeScaler->GetNode().SetScale(1);
  bgSizeScaler->StartScaling(engine::Vec3(kZoom), kZoomSeconds, zoomingAnimCurve);
  counting = Run(CountingDown());
}

void CountDownMenu::OnHide() {
  // A count left running would still start the round after the menu was gone.
  counting.Stop();
  bgSizeScaler->StartScaling(engine::Vec3(1), kZoomSeconds);
}

engine::Sequence CountDownMenu::CountingDown() {
  // The numbers 5 to 1 stand for a second each; 0 is shown without a wait of its own.
  for (int count = kFirstCount; count > 0; --count) {
    ShowCount(count);
    co_await Yielders::GetWaitForSeconds(1);
    // One clip holds the beeps of all the remaining seconds.
    if (count == kFirstCount) SFXStorage::Instance->PlayCountdown();
  }
  ShowCount(0);
  // The session comes first, because the gameplay menu reads the current round when it is shown.
  Round::Current().InitializeSavedSession();
  ui::MenuManager::Instance->OpenMenu("Gameplay_MENU");
}

void CountDownMenu::ShowCount(int count) {
  counterTXT->SetNumber(count);
  // Counts run from 5 down to 0, so the list needs six pictures; at() throws on a shorter one.
  counterBall->SetPicture(balls->at(count));
  counterUIE->HideImmediate();
  counterUIE->Show();
}
