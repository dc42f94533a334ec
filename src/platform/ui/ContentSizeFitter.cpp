#include "platform/ui/ContentSizeFitter.h"

#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/ui/LayoutRebuilder.h"

namespace platform {

void ContentSizeFitter::fit() {
    auto* rt = getComponent<RectTransform>();
    if (!rt) return;
    // Width first: a wrapped text's preferred height depends on the width it gets.
    if (horizontalFit != FitMode::Unconstrained)
        rt->size.x = horizontalFit == FitMode::MinSize ? 0.0f : LayoutRebuilder::preferredSize(*rt).x;
    if (verticalFit != FitMode::Unconstrained)
        rt->size.y = verticalFit == FitMode::MinSize ? 0.0f : LayoutRebuilder::preferredSize(*rt).y;
}

} // namespace platform
