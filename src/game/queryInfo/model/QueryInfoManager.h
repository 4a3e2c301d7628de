#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"

// The answers to queries about other players. Only the online states so far: whoever receives
// them hands them in, and the model announces them with the kind of list they were asked for.
class QueryInfoManager : public Model {
public:
    static constexpr std::string_view kModuleName = "QueryInfoManager";
    struct OnlineState {
        int64_t player_id = 0;
        int64_t state = 0;
    };
    struct LocalEvent {
        // (a `QueryInfoConst::OnlineSouceType`, the states)
        static constexpr EventName<int, std::vector<OnlineState>> ONLINE_STATE_BACK{"ONLINE_STATE_BACK"};
    };

    explicit QueryInfoManager(AppContext& ctx) : Model(ctx) {}

    void parseOnlineStateMsg(int type, const std::vector<OnlineState>& list) {
        dispatchEvent(LocalEvent::ONLINE_STATE_BACK, type, list);
    }
};
