#pragma once

#include <map>
#include <string>
#include <string_view>

// Percent-encoding, and the forms that are posted with it.
namespace kz::Url {

inline const std::string fileScheme = "file://";

using Form = std::map<std::string, std::string>;

// Escapes everything but letters, digits, "-._~" and the characters of `kept`.
std::string encode(std::string_view text, std::string_view kept = {});
std::string decode(std::string_view text);

std::string encodeForm(const Form& fields);
Form decodeForm(std::string_view body);

}  // namespace kz::Url
