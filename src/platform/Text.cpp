/*
 * Picks the size a text is drawn at and reports how much room it wants. fittedFontSize() tries
 * sizes downwards, lets fits() judge each one through the runtime's text measure, and keeps the
 * answer in fit_ until an input changes. The preferred sizes ask the same measure at the full
 * fontSize, not the fitted one. Without a current runtime the fitted size is plain fontSize and
 * the preferred sizes are 0.
 */
#include "platform/Text.h"

#include <algorithm>
#include <string_view>
#include <vector>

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
    s.bold = t.bold;
    return s;
}
// The words of a text, split at spaces and line breaks: each must fit the width on its own.
std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ' ' || text[i] == '\n' || text[i] == '\t') {
            if (i > start) words.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return words;
}

bool fits(TextMeasure& measure, const std::string& text, const TextStyle& style, float width, float height,
          bool wrap) {
    // Glyphs fill less than a whole line's height: a line may reach a little past a tight box.
    const float slackY = style.fontSize * 0.2f + 0.5f;
    const float slackX = 0.5f;
    if (!wrap) {
        Vec2 size = measure.measure(text, style, 0);
        return size.x <= width + slackX && size.y <= height + slackY;
    }
    // The height can pass while one long word sticks out sideways, so each word is also measured
    // unwrapped.
    if (measure.measure(text, style, width).y > height + slackY) return false;
    for (std::string_view word : wordsOf(text))
        if (measure.measure(word, style, 0).x > width + slackX) return false;
    return true;
}
} // namespace

int Text::fittedFontSize() const {
    if (!bestFit || text.empty() || fontSize <= 1) return fontSize;
    auto* rect = getComponent<RectTransform>();
    Runtime* rt = Runtime::current();
    if (!rect || !rt || rect->size.x <= 0 || rect->size.y <= 0) return fontSize;
    const Vec2 box = rect->size;
    // A setting that affects measuring must be compared here, or changing it would return the old
    // size.
    if (fit_.text == text && fit_.fontSize == fontSize && fit_.minFontSize == minFontSize &&
        fit_.width == box.x && fit_.height == box.y && fit_.lineSpacing == lineSpacing && fit_.wrap == wrap &&
        fit_.rich == richText && fit_.italic == italic && fit_.bold == bold)
        return fit_.fitted;
    // Filled by position, so the order must follow FitMemo's declaration.
    fit_ = FitMemo{text, fontSize, minFontSize, box.x, box.y,   lineSpacing,
                   wrap, richText, italic,      bold,  fontSize};
    // With fontSize 14 and minFontSize 0 the search runs from 14 down to 7; a minFontSize of 20 is
    // cut to 14, which leaves one try.
    const int smallest = std::clamp(minFontSize > 0 ? minFontSize : fontSize / 2, 1, fontSize);
    TextStyle style = styleOf(*this);
    for (int size = fontSize; size >= smallest; --size) {
        style.fontSize = size;
        // Stored before the test, so the smallest size stands when nothing fits.
        fit_.fitted = size;
        if (fits(rt->textMeasure(), text, style, box.x, box.y, wrap)) break;
    }
    return fit_.fitted;
}

float Text::preferredWidth() const {
    Runtime* rt = Runtime::current();
    if (!rt) return 0;
    return rt->textMeasure().measure(text, styleOf(*this), 0).x;
}

float Text::preferredHeight() const {
    Runtime* rt = Runtime::current();
    if (!rt) return 0;
    // Width 0 means no wrapping, which is also what a text without a RectTransform gets.
    float wrapWidth = 0;
    if (wrap)
        if (auto* rect = getComponent<RectTransform>()) wrapWidth = rect->size.x;
    return rt->textMeasure().measure(text, styleOf(*this), wrapWidth).y;
}

} // namespace platform
