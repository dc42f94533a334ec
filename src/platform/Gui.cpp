/*
 * Queues labels on the current runtime; calls without one or outside its GUI pass are dropped.
 */
#include "platform/Gui.h"

#include "platform/Runtime.h"

namespace platform {

void Gui::label(Rect rect, std::string text, int fontSize, Color color) {
    Runtime* rt = Runtime::current();
    if (!rt || !rt->inGuiPass()) return;
    rt->guiLabels().push_back(GuiLabel{rect, std::move(text), fontSize, color});
}

} // namespace platform
