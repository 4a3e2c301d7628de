#pragma once
#include "core/common/EventName.h"
#include "core/framework/Model.h"

// The new-function markers as the view base sees them: a view with a function id clears its
// marker when it opens and hears the marker's changes while it is open.
class NewOpenTipSource : public Model {
public:
    using Model::Model;
    struct LocalEvent {
        static constexpr EventName<int> FlagValueChange{"FlagValueChange"};
    };
    virtual void setFlagValue(int key, bool flag) = 0;
};
