#include "platform/Text.h"

#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"

namespace platform {

namespace {
TextStyle styleOf(const Text& t) {
    TextStyle s;
    s.fontSize = t.fontSize;
    s.lineSpacing = t.lineSpacing;
    s.richText = t.richText;
    s.italic = t.italic;
    return s;
}
} // namespace

float Text::preferredWidth() const {
    Runtime* rt = Runtime::current();
    if (!rt) return 0;
    return rt->textMeasure().measure(text, styleOf(*this), 0).x;
}

float Text::preferredHeight() const {
    Runtime* rt = Runtime::current();
    if (!rt) return 0;
    float wrapWidth = 0;
    if (wrap)
        if (auto* rect = getComponent<RectTransform>()) wrapWidth = rect->size.x;
    return rt->textMeasure().measure(text, styleOf(*this), wrapWidth).y;
}

} // namespace platform
