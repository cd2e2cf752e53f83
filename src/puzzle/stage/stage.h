#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "puzzle/stage/item.h"
#include "puzzle/stage/stage_file.h"

namespace peel {

/// Turns a level's stage file into items below its node, and those items back into a file.
class Stage : public Component {
 public:
  /// Makes the template of that name a child of `parent`. Throws when it cannot.
  using Instantiator = std::function<Item&(const std::string& templateName, Node& parent)>;

  /// Attaches hooks, whose node then lives as long as the stage.
  void Initialize(Flow& newFlow);
  Ref<Flow> GetFlow() const { return flow; }

  /// Spawns every record. When one fails its error passes on, and the items before it stay.
  void Deserialize(std::string_view bytes, const Instantiator& instantiate);
  Item& SpawnItem(const StageRecord& record, const Instantiator& instantiate);

  /// The file that would spawn the active items below the stage.
  std::string Serialize();

  /// Tells the flow and the items that play can begin.
  void Ready();
  bool IsReady() const { return isReady; }

  /// The last item spawned under that id, or empty.
  Ref<Item> FindItemByID(const std::string& id) const;

 private:
  void OnDestroy() override;
  void RestoreComponent(Node& node, const std::string& typeName, const std::string& data);

  std::map<std::string, Ref<Item>> itemDict;
  Ref<Flow> flow;
  bool isReady = false;
};

}  // namespace peel
