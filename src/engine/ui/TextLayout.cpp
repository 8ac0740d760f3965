/*
 * Turns a string with optional tags into placed glyphs. Parse resolves the markup into one styled
 * entry per visible character, LineEnd picks the breaks, and Make sets the lines one below
 * another. Alignment takes two passes, because the width of the block is known only after the last
 * line.
 */
#include "engine/ui/TextLayout.h"

#include "engine/base/Utf8.h"

#include <algorithm>
#include <charconv>

namespace Engine {

namespace {

constexpr float LineSpacing = 1.2f;
constexpr char32_t EmojiSelector = 0xfe0f;

struct Styled {
    char32_t character;
    const Font::Glyph* glyph;
    float size;
    std::optional<Color> color;

    float Advance() const { return glyph->advance * size; }
};

std::optional<Color> ParseColor(std::string_view text) {
    constexpr std::pair<std::string_view, std::uint32_t> Names[] = {
        {"black", 0x000000},  {"blue", 0x2b8df5}, {"green", 0x3fc42a}, {"orange", 0xff8a1f},
        {"purple", 0x8b4bf0}, {"red", 0xef3b47},  {"white", 0xffffff}, {"yellow", 0xffe23f}};
    for (const auto& [name, hex] : Names)
        if (text == name) return Rgb(hex);
    std::uint32_t hex = 0;
    // The length is checked first, so an empty text is never indexed. Nine characters carry the
    // opacity in the last two digits: #ff000080 is red at 128/255.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return {};
    if (std::from_chars(text.begin() + 1, text.end(), hex, 16).ptr != text.end()) return {};
    return text.size() == 7 ? Rgb(hex) : Rgb(hex >> 8, float(hex & 0xff) / 255);
}

/// The open tags.
struct Markup {
    // The first entry is the requested size and stays for good, so back() and front() are valid
    // even after surplus closing tags.
    std::vector<float> sizes;
    std::vector<std::optional<Color>> colors{std::nullopt};

    /// False for what is no tag, and is therefore shown as it stands.
    bool Apply(std::string tag) {
        std::erase(tag, '"');
        if (tag == "/color" || tag == "/size") {
            if (tag == "/color" && colors.size() > 1) colors.pop_back();
            if (tag == "/size" && sizes.size() > 1) sizes.pop_back();
            return true;
        }
        // Without an equals sign find gives npos, and adding 1 wraps to 0, so the value is then
        // the whole tag.
        const std::string_view value = std::string_view(tag).substr(tag.find('=') + 1);
        if (const auto color = tag.starts_with("color=") ? ParseColor(value) : std::nullopt) {
            colors.push_back(color);
            return true;
        }
        float size = 0;
        if (tag.starts_with("size=")) std::from_chars(value.begin(), value.end(), size);
        // A percentage is of the requested size, not of the enclosing tag: at 40, size=50% gives
        // 20 however deep it is nested.
        if (size > 0) sizes.push_back(value.ends_with('%') ? sizes.front() * size / 100 : size);
        return size > 0;
    }
};

std::vector<Styled> Parse(const TextLayout::Request& request, float scale) {
    const std::u32string text = Utf8::Decode(request.text);
    Markup markup{{request.fontSize}};
    std::vector<Styled> styled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t close = request.richText && text[i] == '<' ? text.find('>', i) : text.npos;
        if (close != text.npos && markup.Apply(Utf8::Encode(text.substr(i + 1, close - i - 1)))) {
            // The loop's own step then passes the closing bracket.
            i = close;
        } else if (text[i] != EmojiSelector) {
            const bool wantsEmoji = i + 1 < text.size() && text[i + 1] == EmojiSelector;
            // Control characters borrow the glyph of the space, while the entry keeps the real
            // character, by which LineEnd finds line breaks.
            const Font::Glyph& glyph = wantsEmoji ? Font::EmojiFor(text[i]) : Font::GlyphFor(std::max(text[i], U' '));
            styled.push_back({text[i], &glyph, markup.sizes.back() * scale, markup.colors.back()});
        }
    }
    return styled;
}

/// Where the line that begins at `start` ends: at a line break, or at the last space that lets it fit.
std::size_t LineEnd(const std::vector<Styled>& text, std::size_t start, float wrapWidth) {
    std::optional<std::size_t> lastSpace;
    float width = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (text[i].character == '\n') return i;
        if (text[i].character == ' ') lastSpace = i;
        width += text[i].Advance();
        // A word wider than the line, with no space before it, runs on beyond the width instead of
        // being cut.
        if (width > wrapWidth && lastSpace) return *lastSpace;
    }
    return text.size();
}

}  // namespace

TextLayout TextLayout::Make(const Request& request, float scale) {
    const std::vector<Styled> text = Parse(request, scale);
    TextLayout layout;
    for (const Styled& item : text) layout.plain += item.character;

    float top = 0;
    // The next line starts one past the end, which drops the space or line break that ended this
    // one.
    for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        end = LineEnd(text, start, request.wrapWidth);
        float width = 0;
        // An empty line takes its height from its own line break.
        float height = start == end ? text[start].size : 0;
        for (std::size_t i = start; i < end; ++i) {
            width += text[i].Advance();
            height = std::max(height, text[i].size);
        }

        // Moves the line left by its share of its own width; the loop at the end adds the same
        // share of the block's. Centred lines of 100 and 60 so begin at 0 and 20.
        Vec2 pen{-width * request.alignment, -top - height * (1 + Font::CapHeight) / 2};
        for (std::size_t i = start; i < end; ++i) {
            if (text[i].glyph->texture) layout.glyphs.push_back({text[i].glyph, pen, text[i].size, text[i].color});
            pen.x += text[i].Advance();
        }
        // The extra line spacing is not part of the last line: two lines of size 10 are 22 high.
        layout.size = {std::max(layout.size.x, width), top + height};
        top += height * LineSpacing;
    }
    for (Placed& placed : layout.glyphs) placed.pen.x += layout.size.x * request.alignment;
    return layout;
}

}  // namespace Engine
