/*
 * Builds a leaderboard row and fills it again each time it is given another player. ScoreRecord
 * lays out the named nodes and hands their components to a ScoreRecordView, and
 * LeaderboardEntryItem puts such a row and a separator into one list item. Data comes down through
 * LeaderboardEntry::Setup, which picks which of the two shows, to ScoreRecordView::Setup, which
 * stores copies of the record and the profile and then updates the graphics. Pictures arrive
 * separately through SetupAvatarFrame, and each ScoreRecordView::Setup marks them as due again.
 */
#include "online/leaderboards/view/score_record_view.h"

#include <fmt/format.h>

#include "core/kit/kit.h"
#include "core/util/parse.h"
#include "online/leaderboards/leaderboards_followed_user_manager.h"

namespace peel {
namespace {

constexpr float AvatarSize = 128;
constexpr float FrameSize = 150;
constexpr float RankWidth = 130;
constexpr float MedalSize = 104;
constexpr float EditSize = 56;

// Ranks outside 1 to 3, including 0, give null, which Setup takes as the sign to show the rank
// number instead.
SpritePtr MedalOf(int32_t rank) {
  switch (rank) {
    case 1:
      return ui::IconSprite("1st-place-medal");
    case 2:
      return ui::IconSprite("2nd-place-medal");
    case 3:
      return ui::IconSprite("3rd-place-medal");
    default:
      return nullptr;
  }
}

// Bronze can be the default case because Setup asks for a colour only once MedalOf has given a
// medal, so the rank is 1, 2 or 3 here.
Color MedalColor(int32_t rank) {
  switch (rank) {
    case 1:
      return ScoreRecordView::GoldColor;
    case 2:
      return ScoreRecordView::SilverColor;
    default:
      return ScoreRecordView::BronzeColor;
  }
}

/// Rows change these as they scroll in, so they switch the picture rather than the node, which
/// would lay the row out again.
void Show(Graphic& graphic, bool shown) {
  if (graphic.IsEnabled() != shown) graphic.SetEnabled(shown);
}

}  // namespace

void ScoreRecordView::OnWake() {
  parts.followImage->SetActive(false);
  parts.avatarImage->SetActive(false);
  parts.frameImage->SetActive(false);
}

void ScoreRecordView::SetRecord(const LeaderboardRecord& newRecord) {
  record = newRecord;
  // A recycled row may have shown the player: a name kept from then must not stay on a rival.
  updatedDisplayName.clear();
  parts.rankText->SetText(fmt::format("{}", record.rank));
  parts.scoreText->SetText(fmt::format("{}", record.score));
}

void ScoreRecordView::SetProfile(const UserProfileData& newProfile) {
  profileData = newProfile;
  // The pictures on the row may still belong to an earlier profile, so the flag drops to tell
  // whoever supplies them that SetupAvatarFrame is due.
  isAvaFrameInitialized = false;
  ShowName();
}

void ScoreRecordView::ShowName() {
  // The first usable name wins, in the order written. A display name of blanks counts as missing,
  // so "  " with the username "kim" shows "kim", but one that holds text is shown untrimmed. The
  // record's own username is the last resort, for instance when the profile is empty.
  std::string name = !updatedDisplayName.empty()                    ? updatedDisplayName
                     : !TrimBlanks(profileData.displayname).empty() ? profileData.displayname
                     : !profileData.username.empty()                ? profileData.username
                                                                    : record.username;
  parts.userNameText->SetText(name);
}

void ScoreRecordView::Setup(const LeaderboardRecord& newRecord, const UserProfileData& profile,
                            bool owner, bool showEditButton) {
  // The record goes first: it clears the name override before SetProfile calls ShowName, which
  // would otherwise put the last player's name on this row.
  SetRecord(newRecord);
  SetProfile(profile);
  isOwner = owner;

  Color color = DefaultColor;
  // The medal decides the rest of the look. With dontShowMedal, rank 2 gets no medal, no silver
  // and no sparkle, just its number on the default colour.
  SpritePtr medal = look.dontShowMedal ? nullptr : MedalOf(record.rank);
  if (medal) color = MedalColor(record.rank);
  // Comes after the medal colour to override it: an owner at rank 1 keeps the gold medal but
  // stands on OwnerColor.
  if (isOwner) color = OwnerColor;
  // A recycled row is set up as it scrolls in: only what differs from its last player is touched.
  if (medal && parts.rankImage->GetSprite() != medal) parts.rankImage->SetSprite(medal);
  // Without a medal the image keeps its old sprite and is only disabled, so a later row with the
  // same medal need not set it again.
  Show(*parts.rankImage, medal != nullptr);
  Show(*parts.rankText, medal == nullptr);
  Show(*parts.sparkle, medal && !look.dontShowParticle);
  Show(*parts.editImage, isOwner && showEditButton);
  if (parts.editButton->IsInteractable() != (isOwner && showEditButton)) {
    parts.editButton->SetInteractable(isOwner && showEditButton);
  }
  if (!look.dontChangeColor && parts.backgroundImage->GetColor() != color) {
    parts.backgroundImage->SetColor(color);
  }
}

void ScoreRecordView::SetupAvatarFrame(SpritePtr avatar, SpritePtr frame) {
  // Set even when both sprites are null, so a player without pictures counts as done and is not
  // asked about again until the next SetProfile.
  isAvaFrameInitialized = true;
  for (const auto& [image, sprite] :
       {std::pair{parts.avatarImage, avatar}, {parts.frameImage, frame}}) {
    image->SetSprite(sprite);
    image->SetPreserveAspect(true);
    image->SetActive(sprite != nullptr);
  }
}

void ScoreRecordView::SetDisplayName(const std::string& name) {
  updatedDisplayName = name;
  ShowName();
}

void ScoreRecordView::FollowButtonClicked() { StartRoutine(FollowRoutine()); }

Routine ScoreRecordView::FollowRoutine() {
  // A copy, because the row can be recycled for another player while the coroutine waits, which
  // would change record.ownerId.
  const std::string owner = record.ownerId;
  if (LeaderboardsFollowedUserManager::IsUserFollowed(owner)) {
    co_await LeaderboardsFollowedUserManager::UnfollowUser(owner);
  } else {
    co_await LeaderboardsFollowedUserManager::FollowUser(owner);
  }
  // Redraws whatever record the row holds by now. Setup assigns to record and profileData, so it
  // gets temporaries rather than references to the very fields it overwrites.
  Setup(LeaderboardRecord(record), UserProfileData(profileData), isOwner, true);
}

void LeaderboardSeparator::Setup(int32_t topSize) {
  topText->SetText(fmt::format("TOP {}", topSize));
}

void LeaderboardEntry::Setup(const LeaderboardRecord& record, const UserProfileData& profile,
                             int32_t topSize, bool isOwner, bool showEditButton) {
  // Exactly one of the two nodes is active afterwards. For a separator the hidden row is not set
  // up, so its view still holds the last player's record.
  separator->GetNode().SetActive(record.isSeparator);
  scoreRecordView->GetNode().SetActive(!record.isSeparator);
  if (record.isSeparator) {
    separator->Setup(topSize);
  } else {
    scoreRecordView->Setup(record, profile, isOwner, showEditButton);
  }
}

ui::Element ui::ScoreRecord(std::string name, ScoreRecordView::Look look) {
  // The glow is 104 * 1.5 = 156 across, so it shows around the medal. The medal and the rank
  // number share one place, and Setup enables one or the other.
  const Element rank = Stack{Symbol("glow", MedalSize * 1.5f, palette::Gold).Name("sparkle"),
                             Picture(nullptr, Vec2(MedalSize)).Name("rankImage"),
                             Line("", style::Heading).Name("rankText")}
                           .Size(RankWidth, ScoreRecordHeight);
  const Element avatar = Tappable(
      "editButton",
      Stack{Picture(nullptr, Vec2(AvatarSize)).Name("avatarImage"),
            Picture(nullptr, Vec2(FrameSize)).Name("frameImage"),
            Icon("pencil", EditSize).Name("editImage").CenteredAt(anchor::BottomRight, {-12, 12}),
            Picture(nullptr, Vec2(EditSize))
                .Name("followImage")
                .CenteredAt(anchor::TopRight)
                .Hidden()}
          .Size(Vec2(FrameSize)));
  const Element row =
      Row{rank, avatar, Line("", style::Body).Name("userNameText").AlignLeft().Verbatim().Grow(),
          Line("", style::Heading.Colored(palette::Plum)).Name("scoreText").AlignRight().Width(180)}
          .Gap(space::Small)
          .Padding({space::Small, 0, space::Medium, 0});
  return Stack{Shape(ScoreRecordView::DefaultColor).Name("backgroundImage").Fill(), row.Fill()}
      .Name(std::move(name))
      .Height(ScoreRecordHeight)
      .Do([look](Node& node) {
        // Parts are found by the names given above, so renaming a node means changing its lookup
        // here as well.
        ScoreRecordView::Parts parts{
            .userNameText = PartOf(node, "userNameText").Get<Text>(),
            .rankText = PartOf(node, "rankText").Get<Text>(),
            .scoreText = PartOf(node, "scoreText").Get<Text>(),
            .rankImage = PartOf(node, "rankImage").Get<Image>(),
            .avatarImage = PartOf(node, "avatarImage").Get<Image>(),
            .frameImage = PartOf(node, "frameImage").Get<Image>(),
            .editImage = PartOf(node, "editImage").Get<Image>(),
            .backgroundImage = PartOf(node, "backgroundImage").Get<Image>(),
            .followImage = PartOf(node, "followImage").Get<Image>(),
            .editButton = PartOf(node, "editButton").Get<Button>(),
            .sparkle = PartOf(node, "sparkle").Get<Image>(),
        };
        // Off from the start rather than on wake: a row that wakes late has been set up already.
        for (Graphic* graphic : {&*parts.rankImage, &*parts.editImage}) graphic->SetEnabled(false);
        parts.sparkle->SetEnabled(false);
        node.Add<ScoreRecordView>(parts, look);
      });
}

ui::Element ui::LeaderboardEntryItem(const Element::Step& decorateRecord) {
  Element record = ScoreRecord("scoreRecordView").Fill();
  // The caller's step is optional, and an empty function must not be passed on. It is added after
  // the row's own step, which creates the ScoreRecordView.
  if (decorateRecord) record = record.Do(decorateRecord);
  return Stack{record, Row{Shape(palette::Edge, radius::Pill).Height(8).Grow(),
                           Line("", style::Heading.Colored(palette::SoftInk)).Name("topText"),
                           Shape(palette::Edge, radius::Pill).Height(8).Grow()}
                           .Name("separator")
                           .Gap(space::Medium)
                           .Padding({space::Large, 0})
                           .Fill()
                           .Hidden()}
      .Name("LeaderboardEntry")
      .Height(ScoreRecordHeight)
      .Do([](Node& node) {
        // The label is looked up under the separator's node, and the separator component is
        // created first because LeaderboardEntry takes a reference to it.
        Node& separator = PartOf(node, "separator");
        node.Add<LeaderboardEntry>(
            separator.Add<LeaderboardSeparator>(PartOf(separator, "topText").Get<Text>()),
            PartOf(node, "scoreRecordView").Get<ScoreRecordView>());
      });
}

}  // namespace peel
