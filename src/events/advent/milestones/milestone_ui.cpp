/*
 * Builds the advent's bar of prizes and keeps the look of each prize in step with the count of
 * ornaments. The element functions lay out the track and the checkpoints, whose build steps gather
 * their refs in one shared list that the bar's component then takes over. After that SetProgress
 * drives the display: it clamps the count, moves the track and shows each checkpoint as complete
 * or not, asking UserData whether it was claimed. A press on a claim button leaves through onClaim
 * and stays pending until SetComplete(true) or CancelClaim.
 */
#include "events/advent/milestones/milestone_ui.h"

#include <fmt/format.h>

#include "core/kit/kit.h"
#include "core/player/user_data.h"
#include "core/theme/art.h"
#include "core/widgets/progress_bar_ui.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace peel {
namespace {

constexpr float BarWidth = 900;
constexpr float BarInset = 70;
constexpr float PrizeSize = 120;
constexpr Vec2 ClaimSize{176, 144};
constexpr Vec2 CheckpointSize{190, 230};

SpritePtr PrizeOf(const AdventCheckpoint& data) {
  return data.prize.empty() ? nullptr : ui::ArtSprite(data.prize);
}

}  // namespace

// ---- A checkpoint

MilestoneCheckPointUI::MilestoneCheckPointUI(View view, AdventCheckpoint data)
    : view(view),
      data(std::move(data)),
      spriteComplete(ui::ArtSprite("check")),
      spritePrize(PrizeOf(this->data)) {
  // Only the shown picture falls back to the wrapped gift; spritePrize stays null, so
  // SpritePrize() can still tell the gift box from a sock.
  spriteIncomplete = spritePrize ? spritePrize : ui::IconSprite("wrapped-gift");
}

void MilestoneCheckPointUI::OnWake() {
  view.textRequiredPoints->SetText(fmt::format("{}", data.requiredPoint));
  view.buttonClaim->onClick.Connect(this, &MilestoneCheckPointUI::ButtonClaim_OnClick);
}

void MilestoneCheckPointUI::ButtonClaim_OnClick() {
  // The flag goes up before the signal, so further presses raise nothing while the claim is under
  // way.
  if (isClaimed || isClaimPending) return;
  isClaimPending = true;
  onClaim.Raise(this);
}

// Runs for every reached checkpoint at each SetProgress, so onComplete or onReached is raised
// again each time, not just on a change.
void MilestoneCheckPointUI::SetComplete(bool claimed) {
  isClaimed = claimed;
  if (claimed) {
    isClaimPending = false;
    view.imageCheckPoint->SetSprite(spriteComplete);
    view.imageCheckPoint->SetColor(ui::palette::Green);
    view.imageCheckPoint->GetNode().SetActive(true);
    view.buttonClaim->GetNode().SetActive(false);
    onComplete.Raise();
  } else {
    // isClaimPending is left as it is: a refresh of the bar during a claim must not let a second
    // press through.
    view.imageCheckPoint->GetNode().SetActive(false);
    view.buttonClaim->GetNode().SetActive(true);
    onReached.Raise();
  }
}

void MilestoneCheckPointUI::SetIncomplete() {
  view.imageCheckPoint->SetSprite(spriteIncomplete);
  view.imageCheckPoint->SetColor(ui::palette::White);
}

// ---- The bar

void MilestoneUI::SetProgress(float current) {
  // The inner max keeps the bounds in order, since std::clamp is undefined when the upper one is
  // below the lower. With a target of 24 a count of 30 becomes 24; while the target is still 0
  // every count becomes 0, so set the target first.
  currentPoint = std::clamp(current, 0.0f, std::max(0.0f, targetPoint));
  view.progressBarUI->SetProgress(currentPoint, targetPoint);
  for (const Ref<MilestoneCheckPointUI>& checkpoint : view.checkPointUIs) {
    if (currentPoint >= checkpoint->RequiredPoint()) {
      checkpoint->SetComplete(UserData::IsAdventMilestoneCheckPointClaimed(checkpoint->ID()));
    } else {
      checkpoint->SetIncomplete();
    }
  }
}

// ---- Its look

namespace {

// The build step keeps a reference to `refs` and runs only when the element is built, so the
// vector must live until then.
ui::Element Checkpoint(const AdventCheckpoint& data, float x,
                       std::vector<Ref<MilestoneCheckPointUI>>& refs) {
  using namespace ui;
  const Element disc =
      Shape(palette::White, radius::Pill)
          .Size(Vec2(PrizeSize + space::Small))
          .With(Picture(nullptr, Vec2(PrizeSize)).Name("imageCheckPoint"))
          .With(ColorButton("buttonClaim", "Claim", tone::Green).Size(ClaimSize).Hidden());
  return Column{disc, Line("", style::Caption).Name("textRequiredPoints")}
      .Gap(space::Tiny)
      .Name(data.id)
      .Size(CheckpointSize)
      .CenteredAt({0, 0.5f}, {x, 0})
      .Do([data, &refs](Node& node) {
        auto& checkpoint = node.Add<MilestoneCheckPointUI>(
            MilestoneCheckPointUI::View{PartOf(node, "imageCheckPoint").Get<Image>(),
                                        PartOf(node, "textRequiredPoints").Get<Text>(),
                                        PartOf(node, "buttonClaim").Get<Button>()},
            data);
        checkpoint.SetIncomplete();
        refs.emplace_back(checkpoint);
      });
}

}  // namespace

ui::Element AdventMilestoneBar(std::string name, const std::vector<AdventCheckpoint>& checkpoints,
                               float totalPoints) {
  using namespace ui;
  // Shared because the build steps run after this function has returned: the bar's own step holds
  // the pointer and so keeps alive the vector that the checkpoints refer to.
  auto refs = std::make_shared<std::vector<Ref<MilestoneCheckPointUI>>>();
  // A bare bar: a count across its middle would lie under the middle prize, and the prizes
  // carry their own counts.
  Elements parts{
      ProgressBar("progressBarUI")
          .Width(BarWidth - 2 * BarInset)
          .At(anchor::Center)
          .Do([](Node& node) { node.Add<ProgressBarUI>().slider = node.Get<Slider>(); })};
  for (const AdventCheckpoint& data : checkpoints) {
    // The track is 900 - 2 * 70 = 760 wide, so 12 points of 24 give a share of 0.5 and x = 70 +
    // 380 = 450, the middle of the bar. A total of 0 puts every prize at the left end.
    const float share = totalPoints > 0 ? data.requiredPoint / totalPoints : 0;
    parts.push_back(Checkpoint(data, BarInset + (BarWidth - 2 * BarInset) * share, *refs));
  }
  return Stack(std::move(parts))
      .Name(std::move(name))
      .Size(BarWidth, CheckpointSize.y)
      .Do([refs](Node& node) {
        node.Add<MilestoneUI>(MilestoneUI::View{PartOf(node, "progressBarUI").Get<ProgressBarUI>(),
                                                std::move(*refs)});
      });
}

}  // namespace peel
