/*
 * Turns a SavedGameStatus into constant text, with an empty view for a number that is none of the
 * enumerators.
 */
#include "platform/saved_games.h"

namespace peel {

std::string_view ToString(SavedGameStatus status) {
  switch (status) {
    case SavedGameStatus::Success:
      return "Success";
    case SavedGameStatus::TimeoutError:
      return "TimeoutError";
    case SavedGameStatus::InternalError:
      return "InternalError";
    case SavedGameStatus::AuthenticationError:
      return "AuthenticationError";
    case SavedGameStatus::BadInputError:
      return "BadInputError";
  }
  return {};
}

}  // namespace peel
