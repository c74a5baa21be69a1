#pragma once

namespace kz {

// Lists the classes that the libraries' clips can name with `as=`.
void addAppClipBehaviours();

}  // namespace kz
