#pragma once

#include <initializer_list>
#include <tuple>

#include "engine/scene/component.h"

namespace engine {

/// An operation that scene files may call. It takes the component and the text between the brackets, and
/// gives the call to make.
struct ActionType {
  std::string name;
  std::function<std::function<void()>(Component&, std::string_view arguments)> bind;
};

/// A component that scene files may name.
struct ComponentType {
  std::string name;
  std::unique_ptr<Component> (*create)();
  std::vector<ActionType> actions;

  static void Add(ComponentType type);
  static const ComponentType* Find(std::string_view name);
};

/// The comma-separated arguments of an action; throws unless there are `count`.
std::vector<std::string_view> SplitArguments(std::string_view arguments, size_t count);

/// Makes a component and its actions known to scene files. One stands at the top of the component's .cpp:
///     const engine::Registration<Shop> kRegistration("Shop", {{"OpenPanel", &Shop::OpenPanel}});
template <class T>
class Registration {
 public:
  struct Action : ActionType {
    template <class Result, class Base, class... Parameters>
    Action(const char* actionName, Result (Base::*method)(Parameters...)) {
      name = actionName;
      bind = [method](Component& target, std::string_view arguments) -> std::function<void()> {
        const auto texts = SplitArguments(arguments, sizeof...(Parameters));
        [[maybe_unused]] size_t next = 0;
        std::tuple<T*, std::decay_t<Parameters>...> values{static_cast<T*>(&target),
                                                           Parse<std::decay_t<Parameters>>(texts[next++])...};
        return [method, values] { std::apply(method, values); };
      };
    }
  };

  explicit Registration(const char* name, std::initializer_list<Action> actions = {}) {
    ComponentType::Add({name,
                        []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                        {actions.begin(), actions.end()}});
  }
};

/// Adds a word such as `close` to the scene files' actions. `bind` gets the node that carries the action and
/// the text between the brackets.
class Verb {
 public:
  using Bind = std::function<void()> (*)(Node& from, std::string_view argument);

  Verb(const char* name, Bind bind);
  static Bind Find(std::string_view name);
};

}  // namespace engine
