/*
 * An interface for setting and reading the clipboard's text, with both calls left to derived
 * classes.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/base/ambient.h"

namespace peel {

/// The system clipboard.
class Clipboard : public Ambient<Clipboard> {
 public:
  virtual ~Clipboard() = default;

  virtual void SetText(std::string_view text) = 0;
  virtual std::string Text() const = 0;
};

}  // namespace peel
