/*
 * Keeps the loaded scenes and carries out requests to load them. Load and LoadAsync only queue a
 * request; FinishLoads later goes through the queue and activates each scene that has been read
 * and is allowed to start. Activation names the colours, clears the old scenes for a single load,
 * then builds and starts the new one. All of it works on one state object, which Open creates and
 * Close destroys, so the other functions may be called only between the two.
 */
#include "engine/loading/scenes.h"

#include <algorithm>
#include <future>

#include "engine/loading/scene_builder.h"
#include "engine/loading/scene_reader.h"
#include "engine/loading/values.h"
#include "engine/scene/lifecycle.h"
#include "engine/system/files.h"
#include "engine/system/log.h"

namespace engine {
namespace {

constexpr float kProgressWhenRead = 0.9F;
constexpr float kProgressCreep = 0.1F;

struct PendingLoad {
  std::string name;
  Scenes::Mode mode;
  std::future<ExpandedScene> reading;
  // Shared with the caller of LoadAsync, who reads the progress here and can hold the activation
  // back.
  std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
};

struct State {
  std::vector<std::string> sceneList;
  bool lockstep = false;
  Node root;
  std::vector<Ref<Node>> loaded;
  std::vector<PendingLoad> pending;
  std::string activeName;
};
std::unique_ptr<State> state;

std::shared_ptr<SceneLoad> Request(const std::string& name, Scenes::Mode mode, std::launch policy) {
  // The reader gets copies of the folder and file name, so the reading thread does not depend on
  // the request's arguments.
  auto read = [folder = Files::Asset("scenes"), file = name.starts_with('/') ? name : name + ".xml"] {
    return SceneReader(folder).Read(file);
  };
  return state->pending.emplace_back(name, mode, std::async(policy, std::move(read))).status;
}

bool ReadyToActivate(PendingLoad& load) {
  SceneLoad& status = *load.status;
  // A deferred read answers "deferred" rather than "ready", so the test is for anything but a
  // timeout; the file is then read inside get(). In lockstep the load counts as read at once and
  // get() waits for it, so the frame of activation does not depend on reading speed.
  const bool read =
      state->lockstep || load.reading.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
  status.progress = read ? kProgressWhenRead : Lerp(status.progress, kProgressWhenRead, kProgressCreep);
  return read && status.allowActivation;
}

void Activate(PendingLoad& load) {
  // Rethrows an error from the reading, before any old scene has been touched.
  const auto scene = std::make_shared<ExpandedScene>(load.reading.get());
  // Colours must be named before the build, which looks them up while parsing attributes.
  for (const Blueprint& color : scene->colors) {
    try {
      NameColor(color.Required("name"), Parse<Color>(color.Required("value")));
    } catch (const std::invalid_argument& mistake) {
      throw LoadError(color.where, mistake.what());
    }
  }
  if (load.mode == Scenes::Mode::Single) {
    for (const Ref<Node>& old : std::exchange(state->loaded, {})) {
      if (old) old->Destroy();
    }
    Lifecycle::FinishDestroying();
    state->activeName = load.name;
  }
  Node& node = SceneBuilder::Build({scene, &scene->root}, state->root);
  // Unload finds the scene by this id.
  node.SetId(load.name);
  state->loaded.emplace_back(node);
  Lifecycle::Refresh(node);
}

}  // namespace

Node& Scenes::Root() { return state->root; }

void Scenes::Load(const std::string& name, Mode mode) { Request(name, mode, std::launch::deferred); }

std::shared_ptr<SceneLoad> Scenes::LoadAsync(const std::string& name, Mode mode) {
  return Request(name, mode, std::launch::async);
}

void Scenes::Unload(const std::string& name) {
  for (const Ref<Node>& scene : state->loaded) {
    if (scene && scene->Id() == name) scene->Destroy();
  }
}

int Scenes::ActiveIndex() {
  const auto found = std::ranges::find(state->sceneList, state->activeName);
  return found == state->sceneList.end() ? -1 : static_cast<int>(found - state->sceneList.begin());
}

const std::string& Scenes::NameOf(int index) { return state->sceneList.at(index); }

void Scenes::Open(std::vector<std::string> sceneList, bool lockstep) {
  state = std::make_unique<State>();
  state->sceneList = std::move(sceneList);
  state->lockstep = lockstep;
}

void Scenes::FinishLoads() {
  // The queue is emptied first, so loads requested during an activation wait for the next call and
  // do not disturb this loop.
  for (PendingLoad& load : std::exchange(state->pending, {})) {
    if (!ReadyToActivate(load)) {
      state->pending.push_back(std::move(load));
      continue;
    }
    try {
      Activate(load);
    } catch (...) {
      // The status becomes done after a failure too, so code waiting for it can go on.
      Log::CurrentException("loading the scene " + load.name);
    }
    *load.status = {.progress = 1, .done = true};
  }
}

void Scenes::Close() {
  // Destroying nodes can run code that adds new ones, so this repeats until none are left.
  while (state->root.ChildCount() > 0) {
    for (const auto& child : state->root.Children()) child->Destroy();
    Lifecycle::FinishDestroying();
  }
  // Destroying the state also waits for reads still running on other threads.
  state.reset();
}

}  // namespace engine
