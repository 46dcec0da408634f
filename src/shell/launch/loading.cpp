/*
 * Prepares the device and the backend, then moves on to the next scene. Start goes there directly
 * when consent is not needed or already given; otherwise it opens the popup, and AgreeOnClick
 * carries on from there. Both ways end in LoadLevel, which runs LoadingScene.
 */
#include "shell/launch/loading.h"

#include "backend/network_manager.h"
#include "engine/loading/registration.h"
#include "engine/loading/scenes.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/application.h"
#include "engine/ui/image.h"

namespace {

using engine::Application;

const engine::Registration<Loading> kRegistration("Loading", {{"AgreeOnClick", &Loading::AgreeOnClick},
                                                              {"LoadLevel", &Loading::LoadLevel}});

constexpr float kSecondsBeforeLoad = 0.55F;
constexpr float kProgressWhenReady = 0.9F;

}  // namespace

// 1023 gives 30, 1024 to 2047 give 40, and 2048 or more give 60.
int FrameRateForMemory(int megabytes) { return megabytes < 1024 ? 30 : (megabytes < 2048 ? 40 : 60); }

void Loading::Awake() {
  ConsentForm::Awake();
  Networking::NetworkManager::Instance->GetNode().KeepAcrossLoads();
  Application::SetTargetFrameRate(FrameRateForMemory(Application::SystemMemoryMegabytes()));
  Application::KeepScreenAwake();
}

void Loading::Start() {
  if (!IsGDPRApplicable() || consentAgreed()) {
    LoadLevel(GetBuildIndex());
    return;
  }
  ShowStoredChoices();
  // Back stays off until AgreeOnClick, so that it does not offer a way past the question.
  ui::MenuManager::Instance->SetBackEnabled(false);
  ui::MenuManager::Instance->OpenPopup(*ConsentPUP);
}

void Loading::AgreeOnClick() {
  Agree();
  ui::MenuManager::Instance->SetBackEnabled(true);
  LoadLevel(GetBuildIndex());
}

int Loading::GetBuildIndex() { return engine::Scenes::ActiveIndex() + 1; }

engine::Sequence Loading::LoadingScene(int sceneIndex) {
  co_await Wait(kSecondsBeforeLoad);
  for (const auto load = engine::Scenes::LoadAsync(sceneIndex); !load->done;) {
    // A progress of 0.45 fills half the bar, and 0.9 fills it.
    ProgressBar->SetFillAmount(load->progress / kProgressWhenReady);
    load->allowActivation = ProgressBar->FillAmount() >= 1;  // The bar is seen full before the scene changes.
    co_await engine::NextFrame();
  }
}
