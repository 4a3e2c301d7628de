#pragma once
#include "core/framework/Controller.h"

class View;

// The base of the HUD's sub-controllers, each looking after one HUD sub-view or a small group
// of them by registry name.
class SubUIBaseController : public Controller {
public:
    using Controller::Controller;
    // Adds the sub-view under the parent.
    virtual void open(View* /*parent*/) {}
    virtual void addViewEventListener() {}
    virtual void removeViewEventListener() {}
};
