#pragma once
#include <string_view>

#include "core/framework/Model.h"

// The model of the one-versus-many event. So far it only carries the event's private box
// event, which the event's windows send and its podium hears.
class OneVsManyManager : public Model {
public:
    static constexpr std::string_view kModuleName = "OneVsManyManager";
    struct LocalEvent {
        // A treasure box opened (true) or closed (false): (state, box index).
        static constexpr int OPEN_CLOSE_BOX = 1;
    };
    explicit OneVsManyManager(AppContext& ctx) : Model(ctx) {}
};
