#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/bake/content_error.h"
#include "content/bake_all.h"
#include "support/test_paths.h"

namespace peel::content {

/// A content folder with the real art set and no books, and a folder to bake it into.
class ContentFolder {
 public:
  ContentFolder() {
    for (const char* name : {"package.json", "paints.svg"}) {
      Write(name, ReadFile(SourcePath("content") / Path(name)));
    }
    create_directory_symlink(Path(SourcePath("content/node_modules")), Source() / "node_modules");
  }

  Path Source() const { return folder.Path("content"); }
  Path Output() const { return folder.Path("baked"); }

  void Write(const std::string& name, std::string_view text) const {
    WriteFile(Source() / name, text);
  }

  void WriteDrawing(const std::string& name, int width, int height,
                    std::string_view shapes = "") const {
    Write(name, fmt::format(R"(<svg viewBox="0 0 {} {}">{}</svg>)", width, height, shapes));
  }

  /// Writes "books/<name>.book" with a blank page of the least size.
  void WriteBook(const std::string& name, std::string_view text) const {
    Write("books/" + name + ".book", text);
    WriteDrawing("books/" + name + ".svg", 900, 1200);
  }

  /// Faults that stop the bake early are reported like those of a job.
  BakeReport Bake() const {
    try {
      return BakeAll(Source(), Output());
    } catch (const ContentError& error) {
      return {.errors = {error.what()}};
    }
  }

  bool HasBaked(const std::string& name) const { return exists(Output() / name); }
  std::string Baked(const std::string& name) const { return ReadFile(Output() / name); }

 private:
  TemporaryFolder folder;
};

}  // namespace peel::content
