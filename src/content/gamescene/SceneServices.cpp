/*
 * Builds one canvas with a banner strip, a video screen and a board, and hands each to the single
 * ServicesOverlay component on that canvas. The component is added before the panels, because the
 * text and button helpers reach it through the file's `overlay` pointer. A text made with a key
 * joins the overlay's label list; one made without is kept in a named field of the overlay
 * instead. Each panel is switched off once its children are in place, so none shows until other
 * code turns it on.
 */
#include "content/gamescene/SceneServices.h"

#include "content/Widgets.h"
#include "managers/GenericButtonBehaviour.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "services/ServicesOverlay.h"
#include "ui/PopupSteps.h"

using namespace kit::names;

namespace {

const Color kVideo{0.16f, 0.36f, 0.62f, 1};
const Color kBannerColor{0.96f, 0.96f, 0.9f, 1};
const Color kBannerText{0.15f, 0.15f, 0.2f, 1};

// Set in buildServicesOverlay before the first helper call. `words` dereferences it for a keyed
// text and `closeButton` passes it on as the owner, so neither may run earlier.
ServicesOverlay* overlay = nullptr;

// A text; with a key, the overlay writes its wording from the word tables whenever it shows.
platform::Text* words(const char* name, SceneObject* parent, Vec3 at, Vec2 size, int fontSize,
                      const char* key, Color color = Color::white(),
                      TextAnchor anchor = TextAnchor::MiddleCenter) {
    // White text gets an outline; any other colour, such as the dark wording on the pale banner,
    // goes without.
    platform::Text* t = kit::label(name, parent,
                                   {.at = at,
                                    .size = size,
                                    .fontSize = fontSize,
                                    .color = color,
                                    .anchor = anchor,
                                    .wrap = true,
                                    .outline = color == Color::white()});
    if (key) overlay->labels.push_back({platform::Ref<platform::Text>(t), key});
    return t;
}

SceneObject* closeButton(const char* name, SceneObject* parent, Vec3 at) {
    SceneObject* o =
        kit::button(name, parent, {.at = at, .size = {150, 56}, .color = kit::kButton, .owner = overlay});
    words("Text", o, {0, 0, 0}, {150, 56}, 22, "AdClose");
    return o;
}

} // namespace

void buildServicesOverlay() {
    // The canvas outlives scene loads, so a repeat call from a later scene has to stop here, or it
    // would stack a second canvas and repoint `overlay`.
    if (ServicesOverlay::sharedServicesOverlay) return;
    SceneObject* canvas = platform::createObject("ServicesCanvas");
    canvas->layer = "UI";
    canvas->setKeepAcrossLoads();
    canvas->addComponent<platform::RectTransform>()->size = {540, 960};
    // Over every popup, however many have been opened: the video and the board take every tap while shown.
    canvas->addComponent<platform::Canvas>()->sortingOrder = PopupSteps::kFrontmostOrder + 1;
    canvas->addComponent<platform::CanvasScaler>()->referenceResolution = {540, 960};
    overlay = canvas->addComponent<ServicesOverlay>();

    // Centred at y 451 and 58 high, the strip spans 422 to 480, flush with the top edge of the
    // 960-high canvas.
    SceneObject* banner =
        kit::image("AdBanner", canvas, {.at = {0, 451, 0}, .size = {540, 58}, .color = kBannerColor})
            ->gameObject();
    words("TextBanner", banner, {0, 0, 0}, {520, 54}, 20, "AdBanner", kBannerText);
    banner->setActive(false);
    overlay->Banner = banner;

    SceneObject* video =
        kit::image("AdVideo", canvas, {.size = {540, 960}, .color = Color{0, 0, 0, 1}, .catchesTaps = true})
            ->gameObject();
    SceneObject* screen =
        kit::image("ImageVideo", video, {.at = {0, 40, 0}, .size = {500, 300}, .color = kVideo})
            ->gameObject();
    words("TextVideo", screen, {0, 0, 0}, {460, 260}, 30, "AdPlaceholderVideo");
    overlay->TextAdCountdown = words("TextAdCountdown", video, {0, -170, 0}, {460, 50}, 26, nullptr);
    closeButton("ButtonCloseAd", video, {170, 420, 0});
    video->setActive(false);
    overlay->AdVideo = video;

    SceneObject* board = kit::image("GameServicesBoard", canvas,
                                    {.size = {540, 960}, .color = Color{0, 0, 0, 0.7f}, .catchesTaps = true})
                             ->gameObject();
    kit::image("Edge", board, {.size = {486, 786}, .color = kit::kPanelEdge, .catchesTaps = true});
    kit::image("ImageBg", board, {.size = {480, 780}, .color = kit::kPanel, .catchesTaps = true});
    overlay->TextBoardTitle =
        words("TextBoardTitle", board, {0, 340, 0}, {440, 60}, 32, nullptr, kit::kTitle);
    // Names and values are two texts of equal height and font size that meet at x 100, so a name
    // and its value line up by line number. A name wider than 320 wraps and takes an extra line.
    overlay->TextBoardNames = words("TextBoardNames", board, {-60, 0, 0}, {320, 580}, 20, nullptr,
                                    Color::white(), TextAnchor::UpperLeft);
    overlay->TextBoardValues = words("TextBoardValues", board, {160, 0, 0}, {120, 580}, 20, nullptr,
                                     Color::white(), TextAnchor::UpperRight);
    closeButton("ButtonCloseBoard", board, {0, -340, 0});
    board->setActive(false);
    overlay->Board = board;
}
