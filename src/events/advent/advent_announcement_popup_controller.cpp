/*
 * Builds the advent popup on the shared announcement view and fills in what differs from other
 * events. AddTo takes title and picture from the advent's level metadata, adds the row of prize
 * marks and hands the parts to a new controller. As Event() is null here, the questions about
 * timing and sessions go to AdventController instead. UpdateProgress reads the saved tree to set
 * the bar and the marks, and Play selects the tree's level and changes scene.
 */
#include "events/advent/advent_announcement_popup_controller.h"

#include "core/kit/kit.h"
#include "core/levels/level.h"
#include "core/levels/level_metadata.h"
#include "core/levels/level_mode.h"
#include "core/player/user_data.h"
#include "engine/assets/assets.h"
#include "engine/ui/controls/slider.h"
#include "events/advent/advent_controller.h"
#include "events/popups/announcement_view.h"
#include "shell/loading/loading_controller.h"
#include "shell/scene_names.h"

namespace peel {
namespace {

using namespace ui;

/// The calendar's prizes, in the order of the bar: three socks and a gift box.
constexpr const char* MarkIcons[] = {"socks", "socks", "socks", "wrapped-gift"};
constexpr float MarkSize = 120;
// Four marks of 120 take up 480, which leaves 160 for the three gaps.
constexpr float MarksWidth = 640;

// AdventController must already exist, since its instance is dereferenced here.
AdventController& Advent() { return *AdventController::Instance(); }

Element MarksRow(AdventAnnouncementPopupController::Marks& marks) {
  Elements icons;
  for (const char* icon : MarkIcons) {
    // Each mark is two layers in one square: a faded icon, and a hidden full-colour icon with a
    // badge. Both lists gain one entry per icon, so an index means the same mark in either, which
    // UpdateProgress relies on.
    icons.push_back(
        Stack{Icon(icon, MarkSize).Tint(Color::White().WithAlpha(0.45f)).Into(marks.iconPoints),
              Stack{Icon(icon, MarkSize), DoneBadge().Scale(0.6f)}
                  .Size(Vec2(MarkSize))
                  .Hidden()
                  .Into(marks.iconPointsCheck)}
            .Size(Vec2(MarkSize)));
  }
  return Row(std::move(icons)).Name("iconPoints").Width(MarksWidth).Gap(space::Large);
}

}  // namespace

Ref<AdventAnnouncementPopupController> AdventAnnouncementPopupController::AddTo(Node& menu) {
  const LevelMetadata& tree = Advent().AdventMetadata();
  Marks marks;
  AnnouncementLook look{.name = "AdventAnnouncementPopup",
                        .title = tree.title,
                        .picture = Assets::Get().LoadSprite(tree.thumbnailColored),
                        .tone = tone::Green};
  look.extra.push_back(MarksRow(marks));
  Parts parts = BuildAnnouncementView(menu, look);
  // The bar counts ornaments against the whole tree, not against the book's stickers.
  parts.stickerCountText->SetActive(false);
  // The marks move into the controller last, after the row that refers to their lists has been
  // built into the view.
  return parts.popup->GetNode().Add<AdventAnnouncementPopupController>(parts, std::move(marks));
}

// Has to stay the scene that Play moves to.
std::string AdventAnnouncementPopupController::GameSceneName() const { return scenes::GameTree; }

const LevelMetadata& AdventAnnouncementPopupController::Metadata() const {
  return Advent().AdventMetadata();
}

std::optional<LevelInfo> AdventAnnouncementPopupController::CurrentLevelInfo() {
  // The stored levelInfo is emptied too, so it agrees with the answer given.
  levelInfo.reset();
  return std::nullopt;
}

bool AdventAnnouncementPopupController::IsEventOngoing() const { return Advent().IsEventOngoing(); }

int64_t AdventAnnouncementPopupController::EventEndsSeconds() const {
  return Advent().GetEndsInSeconds();
}

int64_t AdventAnnouncementPopupController::SessionSinceEventStart() const {
  return Advent().SessionSinceEventStart();
}

void AdventAnnouncementPopupController::UpdateProgress() {
  const int placed = static_cast<int>(UserData::LoadLevelTree().placedStickers.size());
  // Not capped: more than MaxPlacedStickers gives a fill above 1, which still counts every mark as
  // reached.
  const float fill = static_cast<float>(placed) / MaxPlacedStickers;
  parts.imageFillBar->SetValueWithoutNotify(fill);
  const size_t count = marks.iconPoints.size();
  for (size_t i = 0; i < count; ++i) {
    // Marks sit at equal steps, the last one at a full bar. With four marks and 24 ornaments they
    // are reached at 6, 12, 18 and 24, so 13 placed gives a fill of about 0.54 and two reached
    // marks.
    const bool isReached = static_cast<float>(i + 1) / static_cast<float>(count) <= fill;
    // Exactly one layer of each mark is shown, and both are set on every call, so a mark can also
    // go back to plain.
    marks.iconPoints[i]->SetActive(!isReached);
    marks.iconPointsCheck[i]->SetActive(isReached);
  }
}

// Unlike the seasonal events' Play, it reports no completed mission.
void AdventAnnouncementPopupController::Play() {
  // The level is chosen before the transition starts, so the choice is already in place when the
  // scene changes.
  Level::Select(LevelMode::Custom, Metadata().levelNumber);
  LoadingController::Instance()->SceneTransition(scenes::Menu, scenes::GameTree);
}

}  // namespace peel
