#pragma once

#include <vector>

#include "engine/base/rect.h"
#include "engine/scene/component.h"

namespace peel {

class JsonReader;

/// Where one chest stands on the collection bar, and where its picture, its notice and its tick
/// go, from content/live_ops/collection_bar.json. Rectangles are a centre and a size, in units from
/// the checkpoint, whose x is along the bar from its start.
struct CollectionCheckpoint {
  float x = 0;
  Rect chest;
  Rect notif;
  Rect check;
};

struct CollectionBarLayout {
  float width = 720;
  std::vector<CollectionCheckpoint> checkpoints;

  static CollectionBarLayout Read(const JsonReader& file);
  /// The same bar `factor` times as large, for a narrower banner.
  CollectionBarLayout Scaled(float factor) const;
  /// Loaded once, and kept.
  static const CollectionBarLayout& Get();
};

/// The placement record of one checkpoint on the collection bar: its own rectangle, and those of
/// the chest picture, the tick and the notice that stand there.
class DadEduvodiCheckpointUI : public Component {
 public:
  struct View {
    Ref<Node> rectIconChest;
    Ref<Node> goIconCheck;
    Ref<Node> rectIconNotif;
  };

  explicit DadEduvodiCheckpointUI(View view) : view(view) {}

  /// Builds one under `parent` for each checkpoint of `layout`, in order.
  static std::vector<Ref<DadEduvodiCheckpointUI>> AddAll(Node& parent,
                                                         const CollectionBarLayout& layout);

  Node& GetRect() const { return GetNode(); }
  Node& RectIconChest() const { return *view.rectIconChest; }
  Node& RectIconCheck() const { return *view.goIconCheck; }
  Node& RectIconNotif() const { return *view.rectIconNotif; }

 private:
  View view;
};

}  // namespace peel
