/*
 * Converts between UTF-8 and UTF-32, with U+FFFD standing in for invalid input in both directions.
 */
#include "engine/base/Utf8.h"

#include <bit>

namespace Engine::Utf8 {

namespace {

constexpr char32_t Replacement = 0xfffd;
// Rejects overlong forms: the bytes C0 80 decode to 0, which is below the 0x80 that two bytes must
// reach.
constexpr char32_t SmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsValid(char32_t code) { return code <= 0x10ffff && (code < 0xd800 || code > 0xdfff); }

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string decoded;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading ones give the sequence length: 0 for ASCII, 1 for a stray continuation byte,
        // 2 for 0xC3.
        const int length = std::countl_one(lead);
        char32_t code = lead & (0x7f >> length);
        int read = 1;
        // Stops before a byte that is no continuation, so that byte starts the next character.
        for (; read < length && i < text.size() && (text[i] & 0xc0) == 0x80; ++read)
            code = code << 6 | (text[i++] & 0x3f);
        const bool whole = length == 0 || (length >= 2 && length <= 4 && read == length);
        decoded += whole && code >= SmallestOfLength[length] && IsValid(code) ? code : Replacement;
    }
    return decoded;
}

std::string Encode(std::u32string_view text) {
    std::string encoded;
    for (char32_t code : text) {
        if (!IsValid(code)) code = Replacement;
        const int tail = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        encoded += char(tail == 0 ? code : (0xff80 >> tail) | code >> 6 * tail);
        for (int i = tail - 1; i >= 0; --i) encoded += char(0x80 | (code >> 6 * i & 0x3f));
    }
    return encoded;
}

}  // namespace Engine::Utf8
