#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "engine/base/ambient.h"
#include "engine/base/ref.h"
#include "engine/render/draw_list.h"

namespace peel {

class Camera;
class Node;
class Renderer;
class SortingGroup;
class SpriteMask;

/// Sorts the renderers, shows them to the cameras and holds the frame that results. The GPU is only
/// touched, and a GL context only made, by the functions that give real pixels.
class Graphics : public Ambient<Graphics> {
 public:
  /// Builds this frame's draw calls and raises the visibility events. Engine calls it.
  void Update();

  /// Draws the frame that Update built into the window of the GlContext.
  void Draw();
  /// The screen as things stand now, without a window.
  Bitmap Screenshot();
  /// A render target's content, once the cameras have drawn things as they stand now.
  Bitmap ReadPixels(const Texture& target);
  /// Has the next frame drawn keep on the GPU only the pictures that it draws. The others are
  /// unpacked and uploaded again when they are drawn next.
  void ReleaseUndrawnPictures();

  /// The draw calls of the last frame built.
  int DrawCalls() const { return static_cast<int>(frame.calls.size()); }

  Ref<Camera> MainCamera() const;
  /// Replaces `renderers` with those that draw to the screen as things stand now, back to front.
  void ListInDrawOrder(std::vector<Renderer*>& renderers);

  /// Each of these calls it as it wakes.
  void Register(Renderer& renderer);
  void Register(Camera& camera);
  void Register(SortingGroup& group);
  void Register(SpriteMask& mask);

 private:
  struct SortKey {
    int layer = 0;
    int order = 0;
    float nearness = 0;
    std::uint64_t serial = 0;

    auto operator<=>(const SortKey&) const = default;
  };
  struct Entry {
    Ref<Renderer> renderer;
    SortKey own;
    SortKey outer;  ///< That of its group, or its own again.
    bool isActive = false;
    bool isOverlay = false;
    bool isSeen = false;
    bool wasSeen = false;  ///< As the renderer was told last, so that only a change touches it.
  };
  struct Group {
    Ref<SortingGroup> group;
    SortKey key;
  };

  void BuildFrame();
  void Sort();
  const SortKey* GroupKeyOf(const Node& node) const;
  void DrawCamera(const Camera& camera);
  void DrawMasks(const Camera& camera);
  void DrawOverlays();
  void DrawEntry(Entry& entry);
  void RaiseVisibilityEvents();

  std::vector<Entry> entries;  ///< Stays sorted from frame to frame, so that little moves.
  std::vector<Group> groups;
  std::vector<std::pair<const Node*, const SortKey*>> activeGroups;
  std::vector<Ref<Camera>> cameras;
  std::vector<Ref<SpriteMask>> masks;
  std::vector<Ref<Renderer>> changed;
  std::uint64_t nextSerial = 0;

  Frame frame;
  DrawList list{frame};
};

}  // namespace peel
