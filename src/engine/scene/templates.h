#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/ambient.h"
#include "engine/scene/node.h"

namespace peel {

/// A recipe for a subtree: fills the empty node that it is given.
using Template = std::function<void(Node& node)>;

/// Builds `recipe` as a new child of `parent`. Its components wake once all of it exists; if the
/// recipe throws, nothing of it is left.
Node& Instantiate(const Template& recipe, Node& parent, std::string name);

/// The templates that can be asked for by path, such as "UI/Window/Settings".
class Templates : public Ambient<Templates> {
 public:
  /// Gives the template at a path, or an empty one when there is none.
  using Source = std::function<Template(const std::string& path)>;

  void Register(std::string path, Template recipe);
  /// Has `source` answer for every path that begins with `prefix`: templates that are data.
  void RegisterSource(std::string prefix, Source source);

  /// Empty when there is none.
  Template Find(const std::string& path) const;

  /// A new instance named after the last part of the path; empty when there is no such template.
  Ref<Node> Instantiate(const std::string& path, Node& parent) const;

 private:
  std::map<std::string, Template> recipes;
  std::map<std::string, Source> sources;
};

}  // namespace peel
