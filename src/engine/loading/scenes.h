#pragma once

#include "engine/scene/event.h"
#include "engine/scene/node.h"

namespace engine {

/// How far a scene load has come.
struct SceneLoad {
  /// Reaches 0.9 when the scene is read, and 1 when it is running.
  float progress = 0;
  /// While false, a scene that has been read waits.
  bool allowActivation = true;
  bool done = false;
};

/// The loaded scenes. A scene's name is its file in assets/scenes without ".xml", or an absolute file path.
class Scenes {
 public:
  enum class Mode { Single, Additive };

  /// The node above every scene and every kept node. It is as large as the canvas.
  static Node& Root();

  /// Loads at the end of this frame. A single load first destroys every scene, but not the kept nodes.
  static void Load(const std::string& name, Mode mode = Mode::Single);
  static void Load(int index) { Load(NameOf(index)); }
  /// Reads the files off the main thread while the frames go on.
  static std::shared_ptr<SceneLoad> LoadAsync(const std::string& name, Mode mode = Mode::Single);
  static std::shared_ptr<SceneLoad> LoadAsync(int index) { return LoadAsync(NameOf(index)); }
  static void Unload(const std::string& name);

  /// The index of the last singly loaded scene in the game's scene list, or -1.
  static int ActiveIndex();
  /// Throws for an index outside the scene list.
  static const std::string& NameOf(int index);

  /// Every component of that type in the scenes and kept nodes, active or not.
  template <class T>
  static std::vector<Ref<T>> FindAll() {
    return Root().GetAllInChildren<T>();
  }
  template <class T>
  static Ref<T> Find() {
    const auto all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
  }

 private:
  friend class Runtime;

  static void Open(std::vector<std::string> sceneList, bool lockstep);
  static void FinishLoads();
  static void Close();
};

}  // namespace engine
