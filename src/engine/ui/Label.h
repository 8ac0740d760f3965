#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

struct TextLayout;

/// Outlined UTF-8 text, with emoji in colour. Markup is <color=#rrggbb>, <color=name>, <size=40> and
/// <size=120%>, each with its closing tag.
class Label final : public Graphic {
public:
    std::string text;
    float fontSize = 40;
    float minFontSize = 0;  ///< Above 0, it shrinks this far to fit its rectangle.
    Vec2 alignment = Anchor::Center;
    bool wraps = false;
    bool richText = true;  ///< Switch it off for text from outside the game.
    Color outlineColor = Black;
    float outline = 0;  ///< As a share of the font size, up to 0.18.
    float shadow = 0;   ///< How far the outline is repeated below, as a share of the font size.

    explicit Label(std::string text = {}, float fontSize = 40) : text(std::move(text)), fontSize(fontSize) {}

    /// The text as read, without markup.
    std::string PlainText() const;
    /// The room that the text takes as drawn.
    Vec2 TextSize() const;
    /// Where the text is drawn, in its frame's space; it may stand well inside the frame.
    Rect TextRect() const;
    bool Overflows() const;
    void Draw(GraphicSink& sink) const override;

private:
    struct Cached;
    void Prefetch() const override;
    const TextLayout& Layout() const;

    mutable std::shared_ptr<Cached> cached;
};

}  // namespace Engine
