#pragma once
#include <string>
#include "platform/Component.h"

// The base of every component that receives commands from its own buttons. `what` is the name of
// the pressed button's object, compared as an exact string by each receiver.
class ClickableGenericButton : public platform::Component {
  public:
    virtual void ButtonClick(const std::string& what) = 0;
};
