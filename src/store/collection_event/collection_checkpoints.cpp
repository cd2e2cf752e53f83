/*
 * Reads the collection bar's layout from JSON, can scale it, and builds a node with three child
 * rectangles for each checkpoint. Get keeps one parsed layout for the whole program; Scaled
 * returns a new one and leaves its source alone, so either can be given to AddAll.
 */
#include "store/collection_event/collection_checkpoints.h"

#include <string>

#include "engine/base/json_reader.h"
#include "engine/scene/node.h"

namespace peel {
namespace {

constexpr float MostUnits = 4000;

/// [x, y, width, height]: a centre from the checkpoint, and a size.
Rect ReadRect(const JsonReader& field) {
  const std::vector<JsonReader> values = field.Items();
  // The count is checked before the values are indexed. A centre may be negative, as it is
  // measured from the checkpoint, while a size starts at 1.
  if (values.size() != 4) field.Fail("must be [x, y, width, height]");
  const Vec2 center{values[0].Float(-MostUnits, MostUnits), values[1].Float(-MostUnits, MostUnits)};
  const Vec2 size{values[2].Float(1, MostUnits), values[3].Float(1, MostUnits)};
  return Rect::FromCenter(center, size);
}

Node& AddRect(Node& checkpoint, std::string name, const Rect& rect) {
  return checkpoint.AddChild(std::move(name),
                             Anchoring::Pin(Vec2(0.5f), rect.Size(), rect.Center()));
}

}  // namespace

CollectionBarLayout CollectionBarLayout::Read(const JsonReader& file) {
  file.AllowOnly({"width", "checkpoints"});
  CollectionBarLayout layout;
  // Read before the checkpoints because it bounds their x: on a bar 720 wide, an x of 800 is out
  // of range.
  layout.width = file["width"].Float(1, MostUnits);
  const std::vector<JsonReader> checkpoints = file["checkpoints"].Items();
  if (checkpoints.empty()) file["checkpoints"].Fail("needs at least one checkpoint");
  for (const JsonReader& entry : checkpoints) {
    entry.AllowOnly({"x", "chest", "notif", "check"});
    layout.checkpoints.push_back({.x = entry["x"].Float(0, layout.width),
                                  .chest = ReadRect(entry["chest"]),
                                  .notif = ReadRect(entry["notif"]),
                                  .check = ReadRect(entry["check"])});
  }
  return layout;
}

CollectionBarLayout CollectionBarLayout::Scaled(float factor) const {
  // Scaling both corners about the checkpoint scales the centre and the size together. At 0.5, a
  // rectangle from (-30, -40) to (50, 40) becomes (-15, -20) to (25, 20): its centre moves from x
  // 10 to 5, and its side shrinks from 80 to 40.
  const auto scale = [factor](const Rect& rect) {
    return Rect{rect.min * factor, rect.max * factor};
  };
  CollectionBarLayout scaled{.width = width * factor};
  for (const CollectionCheckpoint& checkpoint : checkpoints) {
    scaled.checkpoints.push_back({.x = checkpoint.x * factor,
                                  .chest = scale(checkpoint.chest),
                                  .notif = scale(checkpoint.notif),
                                  .check = scale(checkpoint.check)});
  }
  return scaled;
}

const CollectionBarLayout& CollectionBarLayout::Get() {
  // The file is read at the first call. Should that throw, the static stays uninitialised and the
  // next call tries again.
  static const CollectionBarLayout layout =
      Read(JsonReader::LoadContent("live_ops/collection_bar.json"));
  return layout;
}

std::vector<Ref<DadEduvodiCheckpointUI>> DadEduvodiCheckpointUI::AddAll(
    Node& parent, const CollectionBarLayout& layout) {
  std::vector<Ref<DadEduvodiCheckpointUI>> records;
  for (std::size_t i = 0; i < layout.checkpoints.size(); ++i) {
    const CollectionCheckpoint& checkpoint = layout.checkpoints[i];
    // Names count from 1, so index 0 becomes "checkPoint1". The node has no size of its own, so
    // its middle, to which AddRect pins the children, is the checkpoint's very point on the bar.
    Node& node = parent.AddChild("checkPoint" + std::to_string(i + 1),
                                 Anchoring::Pin({0, 0.5f}, Vec2(0), {checkpoint.x, 0}));
    records.emplace_back(node.Add<DadEduvodiCheckpointUI>(
        View{.rectIconChest = AddRect(node, "rectIconChest", checkpoint.chest),
             .goIconCheck = AddRect(node, "goIconCheck", checkpoint.check),
             .rectIconNotif = AddRect(node, "rectIconNotif", checkpoint.notif)}));
  }
  return records;
}

}  // namespace peel
