/*
 * Defines the static pointer PopupHooks::shared, which starts out null.
 */
#include "ui/PopupHooks.h"

PopupHooks* PopupHooks::shared = nullptr;
