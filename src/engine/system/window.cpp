#include "engine/system/window.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string_view>
#include <thread>

#include "engine/graphics/renderer.h"
#include "engine/system/files.h"
#include "engine/system/log.h"
#include "engine/system/runtime.h"
#include "engine/ui/input.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr glm::ivec2 kSmallestWindow{480, 270};

/// SDL's own dialogs break no lines.
constexpr std::size_t kDialogColumns = 72;

/// Breaks the text's lines at spaces, so that none is longer than `columns` but a single long word.
std::string WrapLines(std::string_view text, std::size_t columns) {
  std::string wrapped;
  std::size_t lineLength = 0;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
    const std::string_view word = text.substr(start, end - start);
    if (lineLength > 0 && lineLength + 1 + word.size() > columns) {
      wrapped += '\n';
      lineLength = 0;
    } else if (lineLength > 0) {
      wrapped += ' ';
      ++lineLength;
    }
    wrapped += word;
    lineLength += word.size();
    if (end < text.size() && text[end] == '\n') {
      wrapped += '\n';
      lineLength = 0;
    }
    start = end + 1;
  }
  return wrapped;
}

[[noreturn]] void FailToOpen() {
  throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
}

/// Told from the device nodes, because loading OpenGL to ask takes longer than starting the game.
bool HasGraphicsCard() {
  return !Files::List("/dev/dri").empty() || Files::Exists("/dev/nvidiactl") || Files::Exists("/dev/dxg");
}

/// Each thread that allocates while another does gets an arena of its own, which keeps much of what its
/// thread frees: the painters' arenas held megabytes of pixels long gone. Two serve every thread; the cap is
/// set before the game starts any.
[[maybe_unused]] const bool kFewArenas = mallopt(M_ARENA_MAX, 2) == 1;

/// Left alone, the allocator learns to keep screen-sized buffers in its heap, which then never shrinks.
void ReturnLargeBuffers() {
  constexpr int kLargeBytes = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBytes);
  mallopt(M_TRIM_THRESHOLD, 2 * kLargeBytes);
}

void StartVideo() {
  if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER) && !HasGraphicsCard())
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
      driver && std::string_view(driver) == "software") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Left alone, SDL falls back on a driver that shows nothing.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
    throw std::runtime_error("cannot open a window: there is no display");
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("DISPLAY") ? "x11" : "wayland");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) FailToOpen();
}

void HandleKey(const SDL_KeyboardEvent& key) {
  if ((key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK) && !key.repeat)
    ui::Input::Press(ui::Key::Back);
  if (key.keysym.sym == SDLK_BACKSPACE) ui::Input::Press(ui::Key::Backspace);
  if (key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER) ui::Input::Press(ui::Key::Enter);
  if (key.keysym.sym == SDLK_TAB) ui::Input::Press(ui::Key::Tab);
  if (key.keysym.sym == SDLK_v && (key.keysym.mod & KMOD_CTRL) != 0) {
    const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), &SDL_free);
    ui::Input::Type(pasted.get());
  }
}

}  // namespace

struct Window::Parts {
  ~Parts() {
    renderer.reset();
    target.reset();
    window.reset();
    SDL_Quit();
  }

  void FollowSize(Runtime& runtime) {
    glm::ivec2 pixels;
    SDL_GetRendererOutputSize(target.get(), &pixels.x, &pixels.y);
    runtime.Resize(pixels);
    renderer->Invalidate();
  }

  Vec2 ToCanvas(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return Vec2(x, y) / Vec2(size) * Application::CanvasSize();
  }

  void HandleWindow(Uint8 event, Runtime& runtime) {
    if (event == SDL_WINDOWEVENT_SIZE_CHANGED || event == SDL_WINDOWEVENT_EXPOSED) FollowSize(runtime);
    if (event == SDL_WINDOWEVENT_MINIMIZED) runtime.SetMinimised(true);
    if (event == SDL_WINDOWEVENT_RESTORED || event == SDL_WINDOWEVENT_MAXIMIZED ||
        event == SDL_WINDOWEVENT_SHOWN) {
      runtime.SetMinimised(false);
    }
  }

  // SDL reports a finger as the left mouse button.
  void Handle(const SDL_Event& event, Runtime& runtime) {
    const bool left = event.button.button == SDL_BUTTON_LEFT;
    switch (event.type) {
      case SDL_QUIT:
        runtime.quitRequested = true;
        break;
      case SDL_WINDOWEVENT:
        HandleWindow(event.window.event, runtime);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (left) ui::Input::TouchDown(ToCanvas(event.button.x, event.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (left) ui::Input::TouchUp(ToCanvas(event.button.x, event.button.y));
        break;
      case SDL_MOUSEMOTION:
        ui::Input::TouchMove(ToCanvas(event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEWHEEL:
        ui::Input::Wheel(event.wheel.preciseY);
        break;
      case SDL_KEYDOWN:
        HandleKey(event.key);
        break;
      case SDL_TEXTINPUT:
        ui::Input::Type(event.text.text);
        break;
      default:
        break;
    }
  }

  std::shared_ptr<SDL_Window> window;
  std::shared_ptr<SDL_Renderer> target;
  std::optional<Renderer> renderer;
  bool shownOnce = false;
};

bool Window::ShowError(const std::string& title, const std::string& message) const {
  // Without a display SDL would try a helper program, which may open on another screen and wait there.
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver.empty() || driver == "dummy" || driver == "offscreen") return false;
  const std::string wrapped = WrapLines(message, kDialogColumns);
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrapped.c_str(),
                                  parts->window.get()) == 0;
}

Window::Window(const std::string& title, Vec2 size, bool fullscreen) : parts(std::make_unique<Parts>()) {
  StartVideo();
  const Uint32 flags =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        int(size.x), int(size.y), flags);
  if (!window) FailToOpen();
  parts->window.reset(window, &SDL_DestroyWindow);
  SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
  SDL_Renderer* target = SDL_CreateRenderer(window, -1, 0);
  if (!target) FailToOpen();
  parts->target.reset(target, &SDL_DestroyRenderer);
  parts->renderer.emplace(target, [window] { return SDL_GetWindowSurface(window); });
  if (!parts->renderer->IsSoftware()) SDL_RenderSetVSync(target, 1);
}

Window::~Window() = default;

void Window::Show() {
  // The first frame waits for its pictures, so that the window never shows a half-painted scene.
  const std::vector<SDL_Rect> changes = parts->renderer->Draw(!parts->shownOnce);
  if (changes.empty()) return;
  if (parts->renderer->IsSoftware()) {
    SDL_UpdateWindowSurfaceRects(parts->window.get(), changes.data(), static_cast<int>(changes.size()));
  } else {
    SDL_RenderPresent(parts->target.get());
  }
  if (std::exchange(parts->shownOnce, true)) return;
  Log::Info("The window is open.");
  ReturnLargeBuffers();
  Application::OnWindowOpen.Raise();
}

void Window::Run(Runtime& runtime) {
  parts->FollowSize(runtime);
  for (Clock::time_point last = Clock::now(); !runtime.quitRequested;) {
    if (runtime.Minimised()) SDL_WaitEvent(nullptr);
    for (SDL_Event event; SDL_PollEvent(&event);) parts->Handle(event, runtime);
    if (runtime.Minimised()) continue;
    const Clock::time_point start = Clock::now();
    runtime.Step(std::chrono::duration<double>(start - std::exchange(last, start)).count());
    Show();
    std::this_thread::sleep_until(start +
                                  std::chrono::microseconds(1'000'000 / Application::TargetFrameRate()));
  }
}

}  // namespace engine
