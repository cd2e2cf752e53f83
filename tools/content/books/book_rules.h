#pragma once

#include <span>
#include <string>
#include <vector>

#include "content/books/book_source.h"

/// What the game relies on and never checks. Each fault names the file and the sticker.
namespace peel::content {

constexpr float PhoneAspect = 9.0f / 16;

/// The faults that show without drawing the book.
std::vector<std::string> FindFaults(const BookSource& book);

/// The faults between books: repeated numbers and titles, a missing number, a Daily count that
/// does not fit the calendar, and photos that do not match the collections.
std::vector<std::string> FindShelfFaults(std::span<const BookSource> shelf);

/// The levels of a mode: its books, less the coming-soon card. Hard has those of Normal.
int LevelCount(std::span<const BookSource> shelf, const LevelMode& mode);

/// The orthographic size that shows as much of a page as the camera may, on a phone.
float FarthestZoom(const Rect& page);

/// The title of the Hard book that is derived from a Normal one.
std::string HardTitle(const BookSource& book);

/// The placed count that opens a strip.
int UnlockCount(const BookSource& book, size_t page);

/// Throws one ContentError with all the faults, if there are any.
void Refuse(const std::vector<std::string>& faults);

}  // namespace peel::content
