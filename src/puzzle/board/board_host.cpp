/*
 * Tracks the most recently constructed BoardHost in one file-wide pointer; destroying an older
 * host leaves a newer one in place.
 */
#include "puzzle/board/board_host.h"

#include <stdexcept>

namespace peel {
namespace {

BoardHost* current = nullptr;

}  // namespace

BoardHost& BoardHost::Get() {
  if (!current) throw std::logic_error("No level is hosting a board");
  return *current;
}

BoardHost::BoardHost() { current = this; }

BoardHost::~BoardHost() {
  if (current == this) current = nullptr;
}

}  // namespace peel
