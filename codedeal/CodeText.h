#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A code and a name go into the key of a deal normalised, so that the same words typed with
// other capitals or spacing deal the same table.

// The longest code or name, in characters (code points) after normalising, so that white space
// at the ends or doubled inside never makes a text too long.
inline constexpr std::size_t MaxCodeTextCharacters = 64;

// Which of the two a text is, for the messages.
enum class CodeTextRole { Code, Name };

// White space at both ends removed, and each run of white space inside made one space
// (U+0020). White space is every character of Unicode's White_Space property: U+0009 to U+000D,
// U+0020, U+0085, U+00A0, U+1680, U+2000 to U+200A, U+2028, U+2029, U+202F, U+205F and U+3000.
std::string tidyWhiteSpace(std::string_view text);

// tidyWhiteSpace, then A to Z, Ä, Ö and Ü made a to z, ä, ö and ü. Nothing else changes.
std::string normaliseCodeText(std::string_view text);

// Why the text cannot be a code (or a name), in German, or none when it can: it is not UTF-8, it
// is empty after normalising, it holds the middle dot that separates the check line's fields or a
// control character, or it has more than 64 characters after normalising.
std::optional<std::string> refusalOfCodeText(std::string_view text, CodeTextRole role);
