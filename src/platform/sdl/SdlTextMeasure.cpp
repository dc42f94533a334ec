#include "platform/sdl/SdlTextMeasure.h"

#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"

namespace platform {

Vec2 LayoutTextMeasure::measure(std::string_view text, const TextStyle& style, float wrapWidth) {
    auto runs = RichText::parse(text, TextColor{}, style.fontSize, style.richText, style.italic);
    TextLayoutOptions o;
    o.wrapWidth = wrapWidth;
    o.lineSpacing = style.lineSpacing;
    auto r = TextLayout::layout(runs, *metrics_, o);
    return Vec2{r.width, r.height};
}

} // namespace platform
