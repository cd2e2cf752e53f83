#pragma once

#include <string>

#include "core/kit/element.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "online/leaderboards/leaderboard_records.h"

namespace peel {

class Button;
class Image;
class Text;

/// One player's row of a board: rank or medal, avatar in its frame, name and score. The medal, the
/// rank, the sparkle and the edit mark show and hide by their pictures being enabled. The player's
/// own row takes its own colour and may offer the edit button. The avatar and the frame are put on
/// by whoever knows the pictures, once `IsAvaFrameInitialized` reads false.
class ScoreRecordView : public Component {
 public:
  struct Parts {
    Ref<Text> userNameText, rankText, scoreText;
    Ref<Image> rankImage, avatarImage, frameImage, editImage, backgroundImage, followImage;
    Ref<Button> editButton;
    Ref<Image> sparkle;
  };
  struct Look {
    bool dontChangeColor = false;
    bool dontShowMedal = false;
    bool dontShowParticle = false;
  };

  ScoreRecordView(Parts parts, Look look) : parts(std::move(parts)), look(look) {}

  void Setup(const LeaderboardRecord& record, const UserProfileData& profile, bool isOwner,
             bool showEditButton);
  /// Sprites aspect preserved; either may be empty, which leaves its image hidden.
  void SetupAvatarFrame(SpritePtr avatar, SpritePtr frame);
  /// A name that wins over the profile's until the row is given another record.
  void SetDisplayName(const std::string& name);
  const std::string& GetAvatarFrameUrl() const { return profileData.avaFrameUrl; }
  /// Follows the row's player, or stops following.
  void FollowButtonClicked();

  const LeaderboardRecord& Record() const { return record; }
  const UserProfileData& ProfileData() const { return profileData; }
  bool IsOwner() const { return isOwner; }
  bool IsAvaFrameInitialized() const { return isAvaFrameInitialized; }
  const Parts& GetParts() const { return parts; }

  /// The row's own colours.
  static constexpr Color DefaultColor = Color::Hex(0xFFFFFF);
  static constexpr Color OwnerColor = Color::Hex(0xFFD9A8);
  static constexpr Color GoldColor = Color::Hex(0xFFF0B8);
  static constexpr Color SilverColor = Color::Hex(0xE6EBF2);
  static constexpr Color BronzeColor = Color::Hex(0xF5DCC8);

 private:
  void OnWake() override;
  void SetRecord(const LeaderboardRecord& newRecord);
  void SetProfile(const UserProfileData& newProfile);
  void ShowName();
  Routine FollowRoutine();

  Parts parts;
  Look look;
  LeaderboardRecord record;
  UserProfileData profileData;
  bool isOwner = false;
  std::string updatedDisplayName;
  bool isAvaFrameInitialized = false;
};

/// The line "TOP 50" that follows the player's row when that stands apart from the top list.
class LeaderboardSeparator : public Component {
 public:
  explicit LeaderboardSeparator(Ref<Text> topText) : topText(std::move(topText)) {}
  void Setup(int32_t topSize);

 private:
  Ref<Text> topText;
};

/// One recycled item of a board's list, which shows either a player or the separator.
class LeaderboardEntry : public Component {
 public:
  LeaderboardEntry(Ref<LeaderboardSeparator> separator, Ref<ScoreRecordView> scoreRecordView)
      : separator(std::move(separator)), scoreRecordView(std::move(scoreRecordView)) {}

  void Setup(const LeaderboardRecord& record, const UserProfileData& profile, int32_t topSize,
             bool isOwner, bool showEditButton);
  ScoreRecordView& RecordView() const { return *scoreRecordView; }

 private:
  Ref<LeaderboardSeparator> separator;
  Ref<ScoreRecordView> scoreRecordView;
};

/// The height of a row, which the list needs before it builds one.
inline constexpr float ScoreRecordHeight = 170;

namespace ui {

/// A player's row with its ScoreRecordView.
Element ScoreRecord(std::string name, ScoreRecordView::Look look = {});
/// A list item: a LeaderboardEntry over a row, named "scoreRecordView", and a separator.
Element LeaderboardEntryItem(const Element::Step& decorateRecord = {});

}  // namespace ui
}  // namespace peel
