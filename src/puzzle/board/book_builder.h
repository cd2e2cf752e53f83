#pragma once

namespace peel {

class Atlas;
class Node;
struct BookTemplate;

/// Makes an empty node the main page of a book, with all its slots, strips and nested pages.
/// Throws when the atlas lacks one of the pictures.
void BuildBook(Node& node, const BookTemplate& book, const Atlas& atlas);

}  // namespace peel
