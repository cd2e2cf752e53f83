/*
 * Collects the jobs of the whole content folder in one oven and then runs them together. The art
 * library and the shelf are built before the oven and outlive it, so jobs may refer to them until
 * Bake returns.
 */
#include "content/bake_all.h"

#include "content/books/shelf.h"
#include "content/font/font_job.h"
#include "content/interface/interface_jobs.h"
#include "content/sounds/sound_jobs.h"

namespace peel::content {
namespace {

// Tables that the game reads as they were written.
void AddDataFiles(Oven& oven, const Path& contentFolder) {
  BakedFiles files;
  for (const Path& folder : std::filesystem::directory_iterator(contentFolder)) {
    if (folder.filename() == "node_modules") continue;
    for (const Path& file : FindFiles(folder, ".json")) {
      // The key keeps the folder, as in books/list.json, so equal file names in two folders do not
      // collide.
      files[file.lexically_relative(contentFolder)] = ReadFile(file);
    }
  }
  oven.AddFiles("data", std::move(files));
}

}  // namespace

BakeReport BakeAll(const Path& contentFolder, const Path& outputFolder) {
  const ArtLibrary art(contentFolder);
  const Shelf shelf(contentFolder / "books");
  Oven oven(outputFolder);
  AddInterfaceJobs(oven, contentFolder, art);
  AddSoundJobs(oven, contentFolder);
  AddFontJob(oven, contentFolder);
  AddDataFiles(oven, contentFolder);
  shelf.AddJobs(oven, art);
  return oven.Bake();
}

}  // namespace peel::content
