#pragma once

#include <string>

#include "engine/scene/node.h"

namespace peel {

class Stage;

/// The root component of whatever a stage spawns.
class Item : public Component {
 public:
  /// Empty for an item that nobody looks up.
  const std::string& ItemId() const { return id; }
  void SetItemId(std::string newId) { id = std::move(newId); }

  /// Runs before a stage is written. A copy called "Book 3 (1)" goes back to its template's name.
  virtual void OnValidate() {
    const std::string& name = GetNode().Name();
    GetNode().SetName(name.substr(0, name.find(' ')));
  }

 private:
  std::string id;
};

/// A component of an item whose state travels in the stage file, as text.
class ISerializableItem {
 public:
  virtual ~ISerializableItem() = default;

  virtual Stage* GetStage() const = 0;
  virtual void SetStage(Stage& stage) = 0;
  virtual void Deserialize(const std::string& data) = 0;
  /// Empty when there is nothing to keep.
  virtual std::string Serialize() const = 0;
  virtual void OnStageReady() = 0;
  virtual void OnValidate() = 0;
};

/// Hooks into the life of a stage.
class Flow : public Component {
 public:
  virtual void OnInitialized() {}
  virtual void OnReady() {}
  virtual void OnDeserialized() {}
  virtual void OnRetry() {}
  virtual void OnItemSpawned(Item& /*item*/) {}
};

}  // namespace peel
