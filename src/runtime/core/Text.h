#pragma once

#include <string>
#include <string_view>
#include <vector>

// UTF-8 text, handled per Unicode character. Bytes that are not UTF-8 read as U+FFFD.
namespace kz::Text {

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

int length(std::string_view text);
// `count` characters from character `start` on, or as many as there are.
std::string slice(std::string_view text, int start, int count = 1 << 30);
std::string upper(std::string_view text);
std::string lower(std::string_view text);
// The first character in upper case, the others in lower case.
std::string capitalized(std::string_view text);
std::string withoutAccents(std::string_view text);

std::string trimmed(std::string_view text);
bool contains(std::string_view text, std::string_view part);
std::string replaceAll(std::string_view text, std::string_view part, std::string_view replacement);
std::string replaceFirst(std::string_view text, std::string_view part, std::string_view replacement);
// Keeps empty pieces, so the result is never empty.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
// Makes a text safe to put into markup.
std::string escapeMarkup(std::string_view text);
// The shortest form that reads back the same: "3", "0.25".
std::string fromNumber(double number);

}  // namespace kz::Text
