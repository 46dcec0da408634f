#pragma once

#include <functional>
#include <type_traits>

#include "engine/loading/values.h"
#include "engine/scene/callback.h"
#include "engine/scene/node.h"

namespace engine {

/// A member of a component that the scene file fills in, through the attribute of the same name.
class Attribute {
 public:
  Attribute(const Attribute&) = delete;
  Attribute& operator=(const Attribute&) = delete;

  std::string_view Name() const { return name; }
  /// Takes the attribute's text, which lives until Bind has run.
  virtual void Assign(std::string_view text) = 0;
  /// Runs once the whole scene is built, whether or not the attribute was given.
  virtual void Bind(Node& /*from*/) {}

 protected:
  Attribute(Component* owner, const char* name);
  ~Attribute() = default;

 private:
  const char* name;
};

/// A designer's value: `Setting<float> delay{this, "delay", 2};` reads `delay="0.5"`. Use it as `*delay`.
template <class T>
class Setting final : public Attribute {
 public:
  Setting(Component* owner, const char* name, T initial = T())
      : Attribute(owner, name), value(std::move(initial)) {}
  Setting& operator=(T newValue) {
    value = std::move(newValue);
    return *this;
  }
  operator const T&() const { return value; }
  const T& operator*() const { return value; }
  T& operator*() { return value; }
  const T* operator->() const { return &value; }
  T* operator->() { return &value; }

 private:
  void Assign(std::string_view text) override { ParseValue(text, value); }

  T value;
};

/// The part of Field and Fields that does not depend on the type.
class NodeAttribute : public Attribute {
 protected:
  /// Takes what it wants from the node, and tells whether the node had it.
  using Accept = std::function<bool(Node&)>;
  enum class Count { One, Optional, Many };

  NodeAttribute(Component* owner, const char* name) : Attribute(owner, name), ids(name) {}
  ~NodeAttribute() = default;
  void BindNodes(Node& from, Count count, const Accept& accept) const;

  template <class T>
  static T* Pick(Node& node) {
    if constexpr (std::is_same_v<T, Node>) {
      return &node;
    } else {
      return node.Get<T>();
    }
  }

 private:
  void Assign(std::string_view text) override { ids = text; }

  std::string_view ids;
};

/// A reference to a node, or to a component on it. It binds to the nearest node whose id is the field's name,
/// unless the scene gives another id, a path such as "header/coins", or "." for the component's own node.
template <class T>
class Field : public Ref<T>, public NodeAttribute {
 public:
  Field(Component* owner, const char* name) : Field(owner, name, Count::One) {}

 protected:
  Field(Component* owner, const char* name, Count count)
      : NodeAttribute(owner, name), pick(&Take), count(count) {}

 private:
  static Ref<T> Take(Node& node) { return Pick<T>(node); }
  void Bind(Node& from) final {
    BindNodes(from, count, [this](Node& node) { return bool(static_cast<Ref<T>&>(*this) = pick(node)); });
  }

  // A pointer, so that T need be complete only where the component is constructed.
  Ref<T> (*pick)(Node&);
  Count count;
};

/// A Field that may stay empty. Unless the scene names its node, it looks only inside the component's own
/// node.
template <class T>
class OptionalField final : public Field<T> {
 public:
  OptionalField(Component* owner, const char* name) : Field<T>(owner, name, Field<T>::Count::Optional) {}
};

/// A list of references, in file order: all the nearest nodes that share an id (as the nodes of a Repeat do),
/// or those of several ids. An empty attribute gives an empty list.
template <class T>
class Fields final : public std::vector<Ref<T>>, public NodeAttribute {
 public:
  Fields(Component* owner, const char* name) : NodeAttribute(owner, name), pick(&Take) {}

  /// Checked: a bad index throws.
  const Ref<T>& operator[](size_t index) const { return this->at(index); }
  int Count() const { return static_cast<int>(this->size()); }

 private:
  static Ref<T> Take(Node& node) { return Pick<T>(node); }
  void Bind(Node& from) override {
    BindNodes(from, NodeAttribute::Count::Many,
              [this](Node& node) { return bool(this->emplace_back(pick(node))); });
  }

  Ref<T> (*pick)(Node&);
};

/// What the scene file wants done at some moment: `tap="Shop.OpenPanel(1); close"`. A step is
/// `Type.Action` (on the nearest component of that type), `#id.Action`, or a verb such as `close` or
/// `open(id)`.
class SceneAction final : public Attribute {
 public:
  SceneAction(Component* owner, const char* name) : Attribute(owner, name) {}

  explicit operator bool() const { return !steps.empty(); }
  void operator()() const;

 private:
  void Assign(std::string_view text) override { source = text; }
  void Bind(Node& from) override;

  std::string_view source;
  std::vector<Callback<>> steps;
};

}  // namespace engine
