/*
 * Replaces the variables in a text in one pass from left to right. Inserted values go straight
 * into the result, so a `$` inside a value is not looked at again.
 */
#include "pack/source/Scope.h"

#include <algorithm>

namespace kz::pack {

std::string substitute(std::string_view text, const Variables& variables) {
    const auto isNameCharacter = [](unsigned char character) { return std::isalnum(character) || character == '_'; };
    std::string result;
    for (std::size_t dollar = 0; (dollar = text.find('$')) != std::string_view::npos;) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        if (text.starts_with('$')) {
            result += '$';
            text.remove_prefix(1);
            continue;
        }
        const bool braced = text.starts_with('{') && text.find('}') != std::string_view::npos;
        const std::string_view written =
            braced ? text.substr(1, text.find('}') - 1)
                   : std::string_view(text.begin(), std::ranges::find_if_not(text, isNameCharacter));
        std::string_view name = written;
        // With only `theme` known, as dark, `$theme_decor` is cut back to `theme`; just that name
        // is then removed from the text, so the result is dark_decor. In braces the name must
        // match exactly.
        while (!braced && !variables.contains(name) && name.find('_') != std::string_view::npos) {
            name = name.substr(0, name.rfind('_'));
        }
        const auto found = variables.find(name);
        if (found == variables.end()) throw std::runtime_error("$" + std::string(written) + " has no value here");
        result += found->second;
        text.remove_prefix(name.size() + (braced ? 2 : 0));
    }
    return result += text;
}

}  // namespace kz::pack
