/*
 * Registers attributes with their owner, and turns the ids and steps they hold into nodes and
 * calls through Binder once the scene is built.
 */
#include "engine/loading/fields.h"

#include "engine/loading/binder.h"

namespace engine {

Attribute::Attribute(Component* owner, const char* name) : name(name) { owner->attributes.push_back(this); }

void NodeAttribute::BindNodes(Node& from, Count count, const Accept& accept) const {
  const auto take = [&](Node& node) {
    if (!accept(node)) throw std::invalid_argument("the node " + node.Path() + " is of another kind");
  };
  if (count == Count::Many) {
    for (const std::string_view path : Split(ids, " ,\n")) {
      for (Node* node : Binder::FindAll(from, path)) take(*node);
    }
  } else if (const bool given = ids.data() != Name().data(); count == Count::One || (given && !ids.empty())) {
    // `given` compares addresses, not text: `ids` starts out pointing at the name itself, so an
    // attribute that spells out the same word still counts as given.
    take(Binder::FindOne(from, ids));
  } else if (Node* inside = given ? nullptr : from.Find(ids)) {
    take(*inside);
  }
}

void SceneAction::Bind(Node& from) {
  for (const std::string_view step : Split(source, ";")) steps.push_back(Binder::BindStep(from, step));
}

void SceneAction::operator()() const {
  for (const Callback<>& step : steps) step();
}

}  // namespace engine
