#pragma once

#include <memory>
#include <string_view>

#include "engine/routine/task.h"

namespace peel {

class GameController;
class RewardSO;

/// The level's dealings with its result screens: the classic one, the linear first-time
/// sequence's, and the weekly tournament's.
namespace LevelResults {

bool UsesLinearScreen(const GameController& level);

/// A haptic tick for the confetti, and the Next and Rate buttons.
void BindConfetti(GameController& level);
void BindButtons(GameController& level);

/// Hands the reward to whichever screen the level will open.
void SetReward(const GameController& level, std::shared_ptr<const RewardSO> reward);

/// What follows the finale: it ends with the result button in, or the result screen open.
Routine OfferResultRoutine(GameController* level);
/// The linear screen's overlay, ribbon and thumbnail, one after another.
Routine ShowLinearHeadingRoutine();

void ShowResultUI(GameController& level);

/// Reports how new players get through their first books, up to that position of the sequence.
void ReportNextTap(const GameController& level, std::string_view name, int lastPosition);

/// Opens the game's page in the store.
void Rate();
void ShowComingSoonPopUp();

}  // namespace LevelResults
}  // namespace peel
