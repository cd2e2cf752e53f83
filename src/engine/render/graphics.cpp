/*
 * Turns the registered cameras, renderers, groups and masks into a frame, which the GPU device
 * draws to the window, a bitmap or a render target. Building it sorts the renderers from back to
 * front and records a pass for each active camera with a target, then one for the window with the
 * main camera and the overlays. Drawing an entry marks it as seen, and Update compares that with
 * the update before to raise visibility events. Draw builds nothing itself, so it shows the frame
 * that was built last.
 */
#include "engine/render/graphics.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>

#include "engine/base/faults.h"
#include "engine/base/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl_context.h"
#include "engine/render/gpu/gpu_device.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"

namespace peel {
namespace {

// Targets are drawn upside down, so that their first row is the top one, as in every texture.
constexpr Affine UpsideDown{{1, 0}, {0, -1}, {0, 0}};

template <class T>
void DropDestroyed(std::vector<Ref<T>>& refs) {
  std::erase_if(refs, [](const Ref<T>& ref) { return !ref; });
}

// Depth is negated so that the farther sorts behind: 10 becomes -10 and comes before -2. A NaN
// would break the ordering that sorting requires, so it counts as 0. The serial is left alone.
void Rank(auto& key, const Sortable& sortable, float depth) {
  key.layer = static_cast<int>(sortable.GetSortingLayer());
  key.order = sortable.SortingOrder();
  key.nearness = std::isnan(depth) ? 0 : -depth;
}

StencilUse StencilUseOf(MaskInteraction interaction) {
  if (interaction == MaskInteraction::None) return StencilUse::None;
  return interaction == MaskInteraction::VisibleInsideMask ? StencilUse::Inside
                                                           : StencilUse::Outside;
}

}  // namespace

void Graphics::Update() {
  BuildFrame();
  RaiseVisibilityEvents();
}

void Graphics::Draw() {
  GlContext::Require().Device().DrawToWindow(frame, Screen::Get().Width(), Screen::Get().Height());
}

// Builds a fresh frame but raises no events. wasSeen stays untouched, so the next Update still
// notices every change since the last one.
Bitmap Graphics::Screenshot() {
  BuildFrame();
  return GlContext::Require().Device().DrawToBitmap(frame, Screen::Get().Width(),
                                                    Screen::Get().Height());
}

Bitmap Graphics::ReadPixels(const Texture& target) {
  if (target.GetKind() != Texture::Kind::Target) {
    throw std::invalid_argument("Only a render target can be read back");
  }
  BuildFrame();
  return GlContext::Require().Device().ReadTarget(frame, target);
}

void Graphics::ReleaseUndrawnPictures() {
  if (GlContext::Exists()) GlContext::Require().Device().ReleaseUndrawnPictures();
}

// Searches from the back, so the camera registered last wins. It checks for destroyed cameras
// itself because ListInDrawOrder calls it without dropping them first.
Ref<Camera> Graphics::MainCamera() const {
  const auto found = std::find_if(cameras.rbegin(), cameras.rend(), [](const Ref<Camera>& camera) {
    return camera && camera->IsActiveAndEnabled() && !camera->Target();
  });
  return found == cameras.rend() ? nullptr : *found;
}

void Graphics::Register(Renderer& renderer) {
  // Serials rise with registration and settle ties, which matters because the sort is not stable.
  entries.push_back({renderer, {.serial = nextSerial++}});
}
void Graphics::Register(Camera& camera) { cameras.emplace_back(camera); }
void Graphics::Register(SortingGroup& group) {
  groups.push_back({group, {.serial = nextSerial++}});
}
void Graphics::Register(SpriteMask& mask) { masks.emplace_back(mask); }

// Gives the order of the window's pass, overlays last, but does not leave out renderers that lie
// outside the view. Sort has to come first: it drops destroyed renderers and refreshes the flags
// read here.
void Graphics::ListInDrawOrder(std::vector<Renderer*>& renderers) {
  Sort();
  renderers.clear();
  const Ref<Camera> main = MainCamera();
  for (const Entry& entry : entries) {
    if (entry.isActive && !entry.isOverlay && main && entry.renderer->IsSeenBy(*main)) {
      renderers.push_back(entry.renderer.Get());
    }
  }
  for (const Entry& entry : entries) {
    if (entry.isActive && entry.isOverlay) renderers.push_back(entry.renderer.Get());
  }
}

void Graphics::BuildFrame() {
  // The loops below and DrawMasks dereference these without a check.
  DropDestroyed(cameras);
  DropDestroyed(masks);
  Sort();

  frame.Clear();
  // Targets come before the window's pass, so that what it shows of them is from this frame.
  for (const Ref<Camera>& camera : cameras) {
    if (!camera->IsActiveAndEnabled() || !camera->Target()) continue;
    list.BeginPass(camera->Target(), camera->BackgroundColor());
    DrawCamera(*camera);
    list.EndPass();
  }
  const Ref<Camera> main = MainCamera();
  // Without a main camera the window is cleared to black and still gets its overlays.
  list.BeginPass(nullptr, main ? main->BackgroundColor() : Color::Black());
  if (main) DrawCamera(*main);
  DrawOverlays();
  list.EndPass();
}

// Refreshes every entry's state and key, then orders entries by their outermost group and, within
// it, by their own key.
void Graphics::Sort() {
  std::erase_if(groups, [](const Group& each) { return !each.group; });
  // Holds pointers into groups, so it is rebuilt after the erasure above, which may have moved
  // them.
  activeGroups.clear();
  for (auto& [group, key] : groups) {
    if (!group->IsActiveAndEnabled()) continue;
    Rank(key, *group, group->GetNode().WorldDepth());
    activeGroups.emplace_back(&group->GetNode(), &key);
  }
  // Ordered by node address, which has no meaning for drawing but lets GroupKeyOf search by
  // bisection.
  std::ranges::sort(activeGroups);

  std::erase_if(entries, [](const Entry& entry) { return !entry.renderer; });
  for (Entry& entry : entries) {
    const Renderer& renderer = *entry.renderer;
    entry.isSeen = false;
    entry.isActive = renderer.IsActiveAndEnabled();
    if (!entry.isActive) continue;
    entry.isOverlay = renderer.IsOverlay();
    Rank(entry.own, renderer, renderer.SortingDepth());
    // Overlays keep only order and serial; layer and depth go back to their defaults.
    if (entry.isOverlay) entry.own = {.order = entry.own.order, .serial = entry.own.serial};
    const SortKey* groupKey = activeGroups.empty() ? nullptr : GroupKeyOf(renderer.GetNode());
    // A renderer outside any group stands as a group of one, so both kinds compare alike. The
    // group's serial keeps two groups of equal rank from mixing their members.
    entry.outer = groupKey ? *groupKey : entry.own;
  }
  const auto isBehind = [](const Entry& a, const Entry& b) {
    return std::tie(a.outer, a.own) < std::tie(b.outer, b.own);
  };
  // The check is linear, so a frame in which nothing changed places does not pay for a sort.
  if (!std::ranges::is_sorted(entries, isBehind)) std::ranges::sort(entries, isBehind);
}

// Climbs to the root and lets each later find replace the earlier one, so the outermost active
// group decides. The node itself counts as well.
const Graphics::SortKey* Graphics::GroupKeyOf(const Node& node) const {
  const SortKey* outermost = nullptr;
  for (const Node* ancestor = &node; ancestor; ancestor = ancestor->Parent()) {
    const auto found = std::ranges::lower_bound(activeGroups, ancestor, {},
                                                [](const auto& each) { return each.first; });
    if (found != activeGroups.end() && found->first == ancestor) outermost = found->second;
  }
  return outermost;
}

void Graphics::DrawCamera(const Camera& camera) {
  list.SetView(camera.Target() ? UpsideDown * camera.WorldToClip() : camera.WorldToClip(),
               camera.PixelSize());
  bool hasMasks = false;
  for (Entry& entry : entries) {
    if (!entry.isActive || entry.isOverlay) continue;
    const Renderer& renderer = *entry.renderer;
    if (!renderer.IsSeenBy(camera)) continue;
    // A renderer without bounds cannot be tested against the view and is always drawn.
    const std::optional<Rect> bounds = renderer.LocalBounds();
    if (bounds && !renderer.GetNode().WorldTransform().Apply(*bounds).Overlaps(list.View()))
      continue;

    const bool isMasked = renderer.GetMaskInteraction() != MaskInteraction::None;
    // Masks are drawn at most once per camera, just before the first renderer that needs them, and
    // not at all if none does. DrawEntry then resets the state they leave behind.
    if (isMasked && !std::exchange(hasMasks, true)) DrawMasks(camera);
    DrawEntry(entry);
  }
}

void Graphics::DrawMasks(const Camera& camera) {
  list.ResetState();
  list.SetStencilUse(StencilUse::Write);
  for (const Ref<SpriteMask>& mask : masks) {
    const Node& node = mask->GetNode();
    const Sprite* sprite = mask->GetSprite().get();
    if (!sprite || !mask->IsActiveAndEnabled()) continue;
    if (!camera.CullingMask().Contains(node.GetLayer())) continue;
    list.SetTransform(node.WorldTransform());
    list.AddSprite({sprite}, sprite->Bounds(), Color::White());
  }
}

void Graphics::DrawOverlays() {
  // Maps pixels to clip space: on a screen 800 wide, x = 400 becomes 400 * 2 / 800 - 1 = 0.
  list.SetView(Affine::From(Vec2(-1), 0, 2.0f / Screen::Get().Size()), Screen::Get().Size());
  for (Entry& entry : entries) {
    if (entry.isActive && entry.isOverlay) DrawEntry(entry);
  }
}

void Graphics::DrawEntry(Entry& entry) {
  Renderer& renderer = *entry.renderer;
  // Being drawn by any camera, or as an overlay, is enough to count as seen.
  entry.isSeen = true;
  list.ResetState();
  list.SetTransform(renderer.GetNode().WorldTransform());
  list.SetStencilUse(StencilUseOf(renderer.GetMaskInteraction()));
  Guarded("drawing", [&] { renderer.Draw(list); });
}

void Graphics::RaiseVisibilityEvents() {
  // Listeners may add renderers, so the entries are left before any is called.
  changed.clear();
  for (Entry& entry : entries) {
    // Stores the new state and skips the entry if it equals the old one, so an event is raised
    // only on a change.
    if (std::exchange(entry.wasSeen, entry.isSeen) == entry.isSeen) continue;
    entry.renderer->isVisible = entry.isSeen;
    changed.push_back(entry.renderer);
  }
  for (const Ref<Renderer>& renderer : changed) {
    // A listener called earlier in this loop may have destroyed this renderer.
    if (!renderer) continue;
    Guarded("a visibility event", [&] {
      (renderer->isVisible ? renderer->onBecameVisible : renderer->onBecameInvisible).Raise();
    });
  }
}

}  // namespace peel
