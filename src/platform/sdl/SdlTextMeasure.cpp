/*
 * Measures text by running the rich-text parser and layout over font metrics, and installs that
 * measurer in a runtime if a font was found.
 */
#include "platform/sdl/SdlTextMeasure.h"

#include "platform/Runtime.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"

namespace platform {

Vec2 LayoutTextMeasure::measure(std::string_view text, const TextStyle& style, float wrapWidth) {
    auto runs = RichText::parse(text, TextColor{}, style.fontSize, style.richText, style.italic, style.bold);
    TextLayoutOptions o;
    // Box and alignment keep their defaults, because only the width and height are returned.
    o.wrapWidth = wrapWidth;
    o.lineSpacing = style.lineSpacing;
    auto r = TextLayout::layout(runs, *metrics_, o);
    return Vec2{r.width, r.height};
}

void useFontTextMeasure(Runtime& runtime) {
    auto fonts = std::make_shared<SdlFonts>();
    if (fonts->hasFont()) runtime.setTextMeasure(std::make_unique<LayoutTextMeasure>(std::move(fonts)));
}

} // namespace platform
