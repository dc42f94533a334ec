#pragma once
#include "platform/Component.h"
#include "platform/PointerEvent.h"
#include "platform/Ref.h"
#include "ui/MedalLink.h"

class Engine;
class Medal;
class PopupReorder;
namespace platform {
class Image;
class RectTransform;
class Text;
} // namespace platform

// One medal slot of the reorder popup and the team editor: shows a medal (or an empty slot), is
// dragged by its picture onto another slot, and opens the medal's details on a plain tap.
class PrefabMedalDraggable : public platform::Component,
                             public platform::PointerHandler,
                             public platform::DragHandler {
  public:
    platform::Ref<Engine> engine;

  private:
    platform::Ref<platform::Image> thisImage;
    platform::Ref<platform::Text> TextStack;

  public:
    MedalLink thisMedal; // empty for an empty slot

  private:
    platform::Ref<PopupReorder> popupReorder;
    platform::Vec2 defaultPosition;

  public:
    int thisIndex = 0;

  private:
    bool isDrag = false;
    platform::Ref<platform::RectTransform> m_DraggingPlane;

  public:
    // With a medal: shows it with its stack; without, only hides and keeps what it held.
    void ctr(PopupReorder* popup, Engine* whatEngine, Medal* whatMedal, int index);
    // An empty slot: the empty-medal picture, no stack.
    void ctrNull(PopupReorder* popup, Engine* whatEngine, int index);

    void onBeginDrag(const platform::PointerEvent& e) override;
    void onDrag(const platform::PointerEvent& e) override;
    void onEndDrag(const platform::PointerEvent& e) override;
    void onPointerDown(const platform::PointerEvent& e) override;
    void onPointerUp(const platform::PointerEvent& e) override;

    bool dragging() const { return isDrag; }

  private:
    void findParts();
    void showAs(const char* sprite, const std::string& stack);
};
