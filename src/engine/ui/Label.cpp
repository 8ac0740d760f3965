/*
 * Lays out a label's text on demand and draws it as distance field glyphs and emoji pictures.
 * Measuring, prefetching and drawing all go through Layout(), which keeps its last result until
 * something that affects it changes. Colours, outline, shadow and vertical alignment are applied
 * afterwards, so changing them costs no new layout.
 */
#include "engine/ui/Label.h"

#include "engine/base/Utf8.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

namespace {

constexpr float ShrinkStep = 0.95f;
constexpr float WidestOutline = 0.18f;

bool Fits(Vec2 text, Vec2 room) { return text.x <= room.x + 1 && text.y <= room.y + 1; }

}  // namespace

struct Label::Cached {
    TextLayout::Request request;
    Vec2 room;
    float minFontSize;
    TextLayout layout;
};

// The reference points into the cache, so a later call with changed text or size may replace what
// it refers to.
const TextLayout& Label::Layout() const {
    const Vec2 room = Frame().Size();
    const TextLayout::Request request{text, fontSize, richText, wraps ? room.x : Infinity, alignment.x};
    if (cached && cached->request == request && cached->room == room && cached->minFontSize == minFontSize)
        return cached->layout;

    cached = std::make_shared<Cached>(Cached{request, room, minFontSize, TextLayout::Make(request)});
    const float smallest = minFontSize > 0 ? minFontSize / fontSize : 1;
    // Tries ever smaller scales, each a full layout, and stops at the first that fits or at the
    // smallest allowed. From size 40 down to 20 that is at most 14 more layouts, the last clamped
    // to exactly 0.5. Without a minimum the loop never runs.
    for (float scale = 1; scale > smallest && !Fits(cached->layout.size, room);) {
        scale = std::max(scale * ShrinkStep, smallest);
        cached->layout = TextLayout::Make(request, scale);
    }
    return cached->layout;
}

std::string Label::PlainText() const { return Utf8::Encode(Layout().plain); }

Vec2 Label::TextSize() const { return Layout().size; }

Rect Label::TextRect() const {
    const Rect frame = Frame().LocalRect();
    // Text larger than the frame is cut to it here, whereas Draw lets it run over.
    const Vec2 text = glm::min(TextSize(), frame.Size());
    const Vec2 min = frame.min + (frame.Size() - text) * alignment;
    return {min, min + text};
}

bool Label::Overflows() const { return !Fits(TextSize(), Frame().Size()); }

void Label::Prefetch() const {
    for (const auto& placed : Layout().glyphs) placed.glyph->texture->Prefetch();
}

void Label::Draw(GraphicSink& sink) const {
    const TextLayout& layout = Layout();
    const Rect room = Frame().LocalRect();
    // Pens count from the block's top left corner while y grows upwards, hence the added height.
    const Vec2 topLeft = room.min + (room.Size() - layout.size) * alignment + Vec2(0, layout.size.y);
    const auto areaOf = [&](const TextLayout::Placed& placed, float drop) {
        const Vec2 pen = topLeft + placed.pen - Vec2(0, drop * placed.size);
        return Rect{pen + placed.glyph->area.min * placed.size, pen + placed.glyph->area.max * placed.size};
    };

    // All outlines go first, or each would bite into the letter before it.
    const float outerEdge = 0.5f - std::min(outline, WidestOutline) / (2 * Font::FieldRange);
    // The label's own alpha scales the outline, the marked-up colours and the emoji as well, so
    // fading `color` fades everything together.
    const Color ink = outlineColor.WithAlpha(outlineColor.a * color.a);
    for (const auto& placed : layout.glyphs) {
        if (placed.glyph->isEmoji) continue;
        if (shadow > 0) sink.AddGlyph(areaOf(placed, shadow), placed.glyph->texture, ink, outerEdge);
        if (outline > 0) sink.AddGlyph(areaOf(placed, 0), placed.glyph->texture, ink, outerEdge);
    }
    for (const auto& placed : layout.glyphs) {
        const Color own = placed.color ? placed.color->WithAlpha(placed.color->a * color.a) : color;
        if (placed.glyph->isEmoji)
            sink.AddRect(areaOf(placed, 0), {Vec2(0), Vec2(1)}, placed.glyph->texture, White.WithAlpha(color.a));
        else
            sink.AddGlyph(areaOf(placed, 0), placed.glyph->texture, own, 0.5f);
    }
}

}  // namespace Engine
