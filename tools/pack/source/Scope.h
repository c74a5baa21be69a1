#pragma once

#include <map>
#include <memory>

#include "pack/source/SourceLine.h"

namespace kz::pack {

using Variables = std::map<std::string, std::string, std::less<>>;

// Replaces $name and ${name}; $$ is a dollar sign. In "$theme_decor" the name is the longest known one that ends
// before an underscore. An unknown name throws.
std::string substitute(std::string_view text, const Variables& variables);

// What a line can see where it is expanded.
struct Scope {
    Variables variables;
    // The `apply` line that led here, and what that line could see; its body fills the template's `slot`.
    const SourceLine* applier = nullptr;
    std::shared_ptr<const Scope> applierScope;
};

}  // namespace kz::pack
