#pragma once
// Text measurement with the real fonts and our rich-text layout, so that preferred sizes match what the
// window draws.
#include <memory>

#include "platform/TextMeasure.h"
#include "platform/ui/FontMetrics.h"

namespace platform {

class LayoutTextMeasure : public TextMeasure {
  public:
    explicit LayoutTextMeasure(std::shared_ptr<FontMetrics> metrics) : metrics_(std::move(metrics)) {}
    Vec2 measure(std::string_view text, const TextStyle& style, float wrapWidth) override;

  private:
    std::shared_ptr<FontMetrics> metrics_;
};

} // namespace platform
