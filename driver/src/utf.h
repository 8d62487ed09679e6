// UTF-8 and UTF-16: checking, converting and measuring text at the driver's edges. Text inside
// the driver is always valid UTF-8; wide clients speak UTF-16 (SQLWCHAR).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Utf {

// The byte offset of the first byte that does not belong to a well-formed UTF-8 sequence
// (overlong forms, surrogates U+D800..DFFF and anything past U+10FFFF are not well-formed);
// nullopt when the whole text is valid.
std::optional<size_t> GeçersizYer(std::string_view m);
inline bool Geçerli(std::string_view m) {
    return !GeçersizYer(m).has_value();
}

// UTF-8 to UTF-16. Each ill-formed part becomes one U+FFFD (the maximal-subpart rule), so
// that every valid character beside it survives.
std::u16string Utf16(std::string_view m);
void Utf16(std::string_view m, std::u16string& çıktı);
// The number of UTF-16 units Utf16(m) gives.
size_t Utf16Uzunluğu(std::string_view m);

// UTF-16 to UTF-8; false (and `çıktı` undefined) when the text holds an unpaired surrogate.
bool Utf8(std::u16string_view m, std::string& çıktı);

// The longest prefix of `n` units or fewer that does not end inside a surrogate pair.
size_t Utf16Kes(std::u16string_view m, size_t n);
// The longest prefix of `n` bytes or fewer that does not end inside a UTF-8 character.
size_t Utf8Kes(std::string_view m, size_t n);

} // namespace Utf
