#pragma once

#include <string>

#include "engine/base/ambient.h"
#include "engine/base/callback.h"

namespace peel {

struct ShareRequest {
  std::string filePath;
  /// When not empty, this picture is shared under that path's name in place of the file.
  std::string png;
  std::string subject;
  std::string text;
};

/// The system's share sheet.
class Share : public Ambient<Share> {
 public:
  virtual ~Share() = default;

  /// Answers, when the sheet has closed, whether anything was shared.
  virtual void Open(const ShareRequest& request, Callback<bool> onClosed) = 0;
};

}  // namespace peel
