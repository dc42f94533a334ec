#pragma once
// Text measurement with the real fonts and our rich-text layout, so that preferred sizes match what the
// window draws.
#include <memory>

#include "platform/TextMeasure.h"
#include "platform/ui/FontMetrics.h"

namespace platform {

class Runtime;

class LayoutTextMeasure : public TextMeasure {
  public:
    explicit LayoutTextMeasure(std::shared_ptr<FontMetrics> metrics) : metrics_(std::move(metrics)) {}
    Vec2 measure(std::string_view text, const TextStyle& style, float wrapWidth) override;

  private:
    std::shared_ptr<FontMetrics> metrics_;
};

// Gives a runtime without a window the window's fonts for measuring, so that a headless run and its tests
// lay text out as a player sees it. Without a usable font file the runtime keeps its estimate.
void useFontTextMeasure(Runtime& runtime);

} // namespace platform
