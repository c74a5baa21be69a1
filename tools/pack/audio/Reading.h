#pragma once

#include <charconv>
#include <map>
#include <stdexcept>
#include <string>

// Reading the words of a score. What cannot be read throws an error for its author.
namespace kz::audio {

template <class Value>
using Names = std::map<std::string, Value>;

template <class Value>
const Value& lookUp(const Names<Value>& names, const std::string& name, const std::string& what) {
    const auto found = names.find(name);
    if (found == names.end()) throw std::runtime_error("there is no " + what + " \"" + name + "\"");
    return found->second;
}

// Never negative unless `mayBeNegative`.
inline double readNumber(const std::string& word, bool mayBeNegative = false) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size() || (number < 0 && !mayBeNegative)) {
        throw std::runtime_error("\"" + word + "\" is not a number that fits here");
    }
    return number;
}

}  // namespace kz::audio
