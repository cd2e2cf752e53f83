/*
 * Builds node subtrees from recipes, looked up by path first among those registered singly, then
 * among the prefix sources.
 */
#include "engine/scene/templates.h"

#include "engine/scene/world.h"

namespace peel {

Node& Instantiate(const Template& recipe, Node& parent, std::string name) {
  World::Batch batch;
  Node& node = parent.AddChild(std::move(name));
  try {
    recipe(node);
  } catch (...) {
    // The batch is still open here, so the half-built node goes before its components could wake.
    node.DestroyNow();
    throw;
  }
  return node;
}

void Templates::Register(std::string path, Template recipe) {
  recipes.insert_or_assign(std::move(path), std::move(recipe));
}

void Templates::RegisterSource(std::string prefix, Source source) {
  sources.insert_or_assign(std::move(prefix), std::move(source));
}

Template Templates::Find(const std::string& path) const {
  if (const auto found = recipes.find(path); found != recipes.end()) return found->second;
  // The map walks prefixes in sorted order: a source for "UI/" is asked before one for
  // "UI/Window/", and an empty answer passes the path on.
  for (const auto& [prefix, source] : sources) {
    if (!path.starts_with(prefix)) continue;
    if (Template recipe = source(path)) return recipe;
  }
  return nullptr;
}

Ref<Node> Templates::Instantiate(const std::string& path, Node& parent) const {
  const Template recipe = Find(path);
  if (!recipe) return nullptr;
  // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the
  // name.
  return peel::Instantiate(recipe, parent, path.substr(path.rfind('/') + 1));
}

}  // namespace peel
