/*
 * Answers questions about the program and its screen from the runtime settings, the root scene and
 * SDL. Calls that need a display first check that SDL video is running, so without one they do
 * nothing or return a fallback.
 */
#include "engine/system/application.h"

#include <SDL.h>

#include "engine/loading/scenes.h"
#include "engine/system/runtime.h"

namespace engine {
namespace {

constexpr float kDefaultDpi = 96;
int targetFrameRate = 60;

bool HasDisplay() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

const std::string& Application::Version() { return Runtime::Current().Settings().version; }
void Application::Quit() { Runtime::Current().quitRequested = true; }
Vec2 Application::CanvasSize() { return Scenes::Root().Size(); }
Rect Application::SafeArea() {
  const RuntimeSettings& settings = Runtime::Current().Settings();
  // Insets are in screen pixels and the result is in canvas units. A 1280-wide canvas on 2560
  // pixels gives 0.5, so an 80-pixel inset takes 40 units.
  const Vec2 canvasPerPixel = CanvasSize() / settings.screenPixels;
  const Edges& inset = settings.safeAreaInsets;
  return {inset.Start() * canvasPerPixel, CanvasSize() - inset.Total() * canvasPerPixel};
}

Vec2 Application::ScreenPixels() { return Runtime::Current().Settings().screenPixels; }
int Application::SystemMemoryMegabytes() { return SDL_GetSystemRAM(); }
void Application::SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }
int Application::TargetFrameRate() { return targetFrameRate; }
bool Application::OpenUrl(const std::string& url) { return HasDisplay() && SDL_OpenURL(url.c_str()) == 0; }

float Application::Dpi() {
  float dpi = 0;
  // A failed query or a reported value of zero also falls back to the default.
  return HasDisplay() && SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0 ? dpi : kDefaultDpi;
}

void Application::KeepScreenAwake() {
  if (HasDisplay()) SDL_DisableScreenSaver();
}

void Application::SetClipboard(const std::string& text) {
  if (HasDisplay()) SDL_SetClipboardText(text.c_str());
}

std::string Application::SystemLanguage() {
  // SDL returns the whole list as one allocation, so a single SDL_free releases it.
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), &SDL_free);
  return locales && locales->language ? locales->language : "";
}

}  // namespace engine
