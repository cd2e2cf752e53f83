/*
 * Spawns items from stage records and gathers them into records again. SpawnItem takes a record
 * through a fixed order: create, name and pose the node, restore component states, register the
 * id, then tell the flow, whose hook thus sees a finished item. Component states are matched by
 * type name in both directions. Ready ends the setup phase, and isReady changes how later spawns
 * are treated.
 */
#include "puzzle/stage/stage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/type_name.h"

namespace peel {
namespace {

// Items lie flat, so only the turn about z survives.
float DegreesOf(Vec4 quaternion) { return Degrees(2 * std::atan2(quaternion.z, quaternion.w)); }

// A turn of 90 degrees becomes (0, 0, 0.707, 0.707), and DegreesOf gets 2 * 45 = 90 back from it.
Vec4 QuaternionOf(float degrees) {
  const float half = Radians(degrees) / 2;
  return {0, 0, std::sin(half), std::cos(half)};
}

std::string TypeNameOf(const Component& component) { return TypeName(typeid(component)); }

StageRecord RecordOf(Item& item) {
  // Has to run first: it may trim the node's name, which is stored below as the template to spawn
  // from.
  item.OnValidate();
  const Node& node = item.GetNode();
  StageRecord record{node.Name(), item.ItemId(), Vec3(node.LocalPosition(), node.Depth()),
                     QuaternionOf(node.Rotation()), Vec3(node.Scale(), 1)};
  for (const auto& component : node.Components()) {
    const auto* serializable = dynamic_cast<const ISerializableItem*>(component.get());
    std::string data = serializable ? serializable->Serialize() : "";
    if (!data.empty()) record.itemData.emplace(TypeNameOf(*component), std::move(data));
  }
  return record;
}

}  // namespace

void Stage::Initialize(Flow& newFlow) {
  flow = &newFlow;
  flow->OnInitialized();
}

void Stage::Deserialize(std::string_view bytes, const Instantiator& instantiate) {
  while (!bytes.empty()) SpawnItem(StageRecord::Take(bytes), instantiate);
  // Not reached when a record throws, so the flow hears of complete loads only.
  if (flow) flow->OnDeserialized();
}

Item& Stage::SpawnItem(const StageRecord& record, const Instantiator& instantiate) {
  Item& item = instantiate(record.templateName, GetNode());
  item.SetItemId(record.id);
  Node& node = item.GetNode();
  node.SetName(record.templateName);
  node.SetLocalPosition(Vec2(record.position));
  node.SetDepth(record.position.z);
  node.SetRotation(DegreesOf(record.rotation));
  node.SetScale(Vec2(record.scale));
  for (const auto& [typeName, data] : record.itemData) RestoreComponent(node, typeName, data);

  if (!record.id.empty()) itemDict[record.id] = &item;
  if (flow) flow->OnItemSpawned(item);
  return item;
}

void Stage::RestoreComponent(Node& node, const std::string& typeName, const std::string& data) {
  const auto components = node.Components();
  const auto component =
      std::ranges::find(components, typeName, [](const auto& each) { return TypeNameOf(*each); });
  // A state whose component the template no longer has is dropped silently. A component that is
  // there but cannot take a state is an error.
  if (component == components.end()) return;
  auto* serializable = dynamic_cast<ISerializableItem*>(component->get());
  if (!serializable)
    throw StageError("The stage file holds a state for " + typeName + ", which has none.");
  // The stage is set first, so that Deserialize can already make use of it.
  serializable->SetStage(*this);
  serializable->Deserialize(data);
  serializable->OnValidate();
  // Ready makes its round only once, so a state restored after it gets its call here.
  if (isReady) serializable->OnStageReady();
}

std::string Stage::Serialize() {
  std::string bytes;
  // RecordOf validates each item as it goes, so writing the stage can rename nodes.
  for (const Ref<Item>& item : GetNode().FindAllInChildren<Item>()) RecordOf(*item).AppendTo(bytes);
  return bytes;
}

void Stage::Ready() {
  // Set before the round below, because items that a listener spawns during it are not in the
  // gathered list and rely on RestoreComponent.
  isReady = true;
  if (flow) flow->OnReady();
  // Gathered first, since a listener may add or destroy things on the stage.
  std::vector<Ref<Component>> components;
  for (const auto& child : GetNode().Children()) {
    for (const auto& component : child->Components()) components.emplace_back(component.get());
  }
  for (const Ref<Component>& component : components) {
    // The reference is empty by now if an earlier listener destroyed the component.
    auto* serializable = component ? dynamic_cast<ISerializableItem*>(&*component) : nullptr;
    if (serializable) serializable->OnStageReady();
  }
}

Ref<Item> Stage::FindItemByID(const std::string& id) const {
  const auto found = itemDict.find(id);
  // An unknown id gives an empty reference and leaves the map unchanged.
  return found == itemDict.end() ? Ref<Item>() : found->second;
}

void Stage::OnDestroy() {
  if (flow) flow->GetNode().DestroyNow();
}

}  // namespace peel
