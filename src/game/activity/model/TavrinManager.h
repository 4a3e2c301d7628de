#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/activity/model/vo/MainUIActivityVo.h"
#include "game/activity/model/vo/TavrinBaseVo.h"
#include "game/activity/model/vo/TavrinVo.h"

namespace ActivityProtocol {
class SC_ACTIVITY_RAND_INFO;
}

// The random encounters: the player's current ones as the server pushes them, those that can
// still be done (which also light the encounters tab of the daily hub), and the link that
// takes the player to one.
class TavrinManager : public Model {
public:
    static constexpr std::string_view kModuleName = "TavrinManager";
    static constexpr std::string_view kTable = "strange_meet";
    struct LocalEvent {
        static constexpr EventName<> REQ_EVENT_INFO{"REQ_EVENT_INFO"};
        static constexpr EventName<> UPDATE_COUNT{"UPDATE_COUNT"};
        static constexpr EventName<> UPATE_INFO{"UPATE_INFO"};
        // The encounters tab's red point, computed again; the daily hub takes it.
        static constexpr EventName<bool> TAB_RED_POINT{"TAB_RED_POINT"};
    };
    explicit TavrinManager(AppContext& ctx) : Model(ctx) {}

    using Ptr = std::shared_ptr<const MainUIActivityVo>;
    // Replaces the list, ordered by `info2`, then takes the doable list once (which sets the
    // tab's red point) and sends UPATE_INFO.
    void parseRandInfoMsg(const ActivityProtocol::SC_ACTIVITY_RAND_INFO& msg);
    // The configuration of an encounter id; the table is read on the first call. An id the
    // table lacks is logged and gives null: the id comes from the server.
    const TavrinBaseVo* getBaseVo(int64_t id);
    // Every current encounter, done ones included.
    const std::vector<std::shared_ptr<const TavrinVo>>& getTavrinList() const { return mList; }
    const TavrinVo* getTavrniVo(int64_t signId) const;
    // The encounters that can still be done (an ancient-ruins run only while this player has
    // not cleared it); each call sends the encounters tab's red point again (TAB_RED_POINT).
    std::vector<Ptr> getCanDoTavrniList();
    // The ancient ruins open the treasure-map dungeon's entry; the ancient boss sends the
    // player towards it; nothing for other ids or none.
    void linkToActivity(const MainUIActivityVo* record);
    // The tab's red point keeps its value.
    void resetData() { mList.clear(); }
    void reset() override { resetData(); }

private:
    std::vector<std::shared_ptr<const TavrinVo>> mList;
    std::map<int64_t, std::unique_ptr<TavrinBaseVo>> mBaseDic;
    bool mRead = false;
};
