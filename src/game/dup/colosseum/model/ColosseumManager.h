#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/dup/colosseum/model/vo/ColosseumFloorBaseVo.h"

namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}
namespace ArenaProtocol {
class pt_arena_award;
}
class PropsVo;

// The colosseum: the floor catalogue of `dup_arena_config` by rebirth tier, and what the
// server reported last: the panel (tries and stars per tier and floor), the running floor's
// trace and the last settlement. The panel is kept across a restart; the next scene entry
// asks for it again.
class ColosseumManager : public Model {
public:
    static constexpr std::string_view kModuleName = "ColosseumManager";
    static constexpr std::string_view kConfig = "dup_arena_config";
    struct LocalEvent {
        static constexpr EventName<> PanelInfoUpdate{"PanelInfoUpdate"};
        static constexpr EventName<> TraceDataUpdate{"TraceDataUpdate"};
    };
    // One tier of the tier list: its rebirth level and the level of its lowest floor.
    struct TypeEntry {
        int64_t zsLv = 0;
        int64_t openLv = 0;
    };
    // A floor of the panel, as the server sends it.
    struct FloorMsg {
        int64_t floor = 0;
        std::vector<int64_t> star_list;
        int64_t is_can_sweep = 0;
        std::vector<int64_t> history_star_list;
    };
    // A tier of the panel with its tries.
    struct TierMsg {
        int64_t trans = 0;
        std::vector<FloorMsg> floor;
        int64_t free_times = 0;
        int64_t used_free_times = 0;
        int64_t buy_times_count = 0;
        // Signed: a negative count is an exhausted one.
        int64_t leftTimes() const { return free_times - used_free_times + buy_times_count; }
    };
    struct PanelInfo {
        std::vector<TierMsg> list;
    };
    struct TraceData {
        int64_t star = 0;
        int64_t time = 0; // the floor's end, epoch seconds; 0 or less: none shown
    };
    struct ResultData {
        int64_t type = 0; // 0 failure
        int64_t star = 0;
        std::vector<int64_t> starList; // star indices of the conditions met
        std::vector<std::shared_ptr<const PropsVo>> awardList;
    };
    template <class T>
    using Repeated = google::protobuf::RepeatedPtrField<T>;

    explicit ColosseumManager(AppContext& ctx);
    ~ColosseumManager() override;

    // Builds the catalogue once; every query calls it first.
    void parseConfig() const;
    // Keeps every record: they stay until replaced.
    void reStart() {}

    const std::vector<TypeEntry>& getColossemuTypeList() const;
    // The tier's floors by ascending floor number; empty for a tier without floors.
    std::vector<const ColosseumFloorBaseVo*> getColossemuBossListByZsLv(int64_t zsLv) const;
    const ColosseumFloorBaseVo* getFloorData(int64_t floorId) const;

    void setPanelInfo(PanelInfo info);
    const PanelInfo* getPanelInfo() const { return mPanel ? &*mPanel : nullptr; }
    // The tier's record; null without one or before the first panel.
    const TierMsg* getMsgDataByZsLv(int64_t zsLv) const;
    // The floor's record; a default record for a floor the panel lacks; null before the first
    // panel.
    const FloorMsg* getFloorMsgData(int64_t floorId) const;

    void setResultData(int64_t type, int64_t star, std::vector<int64_t> starList,
                       const Repeated<ArenaProtocol::pt_arena_award>& awards);
    const ResultData* getResultData() const { return mResult ? &*mResult : nullptr; }
    void setTraceData(TraceData data);
    const TraceData* getTraceData() const { return mTrace ? &*mTrace : nullptr; }

private:
    struct Tier {
        TypeEntry entry;
        std::vector<size_t> floors; // indexes into mFloors, by floor number
    };
    mutable bool mParsed = false;
    mutable std::vector<ColosseumFloorBaseVo> mFloors;
    mutable std::map<int64_t, size_t> mFloorIndex;
    mutable std::vector<Tier> mTiers;
    mutable std::vector<TypeEntry> mTypeList;
    std::optional<PanelInfo> mPanel;
    std::optional<TraceData> mTrace;
    std::optional<ResultData> mResult;
    // What an unlisted floor answers; its id is the one last asked.
    mutable FloorMsg mDefaultFloor;
};
