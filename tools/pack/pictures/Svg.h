#pragma once

#include <pugixml.hpp>
#include <vector>

#include "platform/Bytes.h"
#include "platform/Geometry.h"

// Small steps on SVG elements.
namespace kz::pack::svg {

using Node = pugi::xml_node;

// An element and all the elements inside it, in document order.
std::vector<Node> elementsOf(Node root);
bool is(Node node, std::string_view name);
// The target of `href` or `xlink:href`.
std::string linkOf(Node node);
// The ids that an element names in its link and in url(#...).
std::vector<std::string> referencesOf(Node node);
// Puts a prefix before every id, and every reference to one, inside `root`.
void prefixIds(Node root, const std::string& prefix);

void set(Node node, const char* attribute, const std::string& value);
void remove(Node node, std::initializer_list<const char*> attributes);
// A property from `style` or an attribute, of this element or the nearest one around it that has it.
std::string inherited(Node node, const char* property);
// The `viewBox`, else the box of `width` and `height`.
Rect viewBoxOf(Node node);
// Makes the element a group that maps `from` onto `to`, after its own transform.
void becomeGroup(Node node, const Rect& from, const Rect& to);

Bytes textOf(Node node);

}  // namespace kz::pack::svg
