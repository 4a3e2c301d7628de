#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "PropsProtocol.pb.h"
#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/duplicate/DupEvents.h"
#include "game/duplicate/consts/DupConst.h"
#include "game/duplicate/model/vo/DupBaseVo.h"
#include "game/guide/ExitParams.h"
#include "game/plot/vo/DupPlotVo.h"

class PropsVo;

// The dungeon announced by the server: the scene current then and the dungeon's id, type and
// sub type. Empty (no id) before the first announcement and after every reset.
struct CurDupData {
    int64_t sceneId = 0;
    std::optional<int64_t> id;
    std::optional<int> dupType, dupSubType;
};

// The star progress of the current dungeon.
struct DupStarInfo {
    std::vector<DupStarEntry> star_list;
    int64_t dup_id = 0;
};

// Money, experience and items gathered in the dungeon before settlement, higher sort first.
struct DupBag {
    int64_t money = 0;
    int64_t exp = 0;
    std::vector<std::shared_ptr<const PropsVo>> propsList;
};

// The last settlement and the last failure.
struct DupFinishInfo {
    int64_t dupId = 0;
    int64_t passTime = 0;
    std::vector<PropsProtocol::pt_bag_props> gotList;
    std::vector<int64_t> helpIdList;
    std::vector<int64_t> bossList;
};
struct DupFailInfo {
    int64_t dupId = 0;
    std::vector<int64_t> typeList;
    int64_t dupType = 0;
};

// The dungeon the player is in, and the catalogue of every dungeon. Besides the current record
// it keeps the start countdown, star progress, temporary bag, plot queue and the triggers that
// asked for plots, the dungeon plot records, the last settlement and failure, the exit panel's
// parameters and the width by which right-hand HUD widgets shift while the trace panel is
// folded. The catalogue and the plot records are read once and kept for the process.
class DupMainManager : public Model {
public:
    static constexpr std::string_view kModuleName = "DupMainManager";
    static constexpr double kDefaultSceneWtWidth = 225;
    struct LocalEvent {
        // The temporary bag changed.
        static constexpr EventName<> DUP_BAG_UPDATE{"DUP_BAG_UPDATE"};
        // The exit parameters were stored or cleared.
        static constexpr EventName<> EXIT_PARAMS_CHANGE{"EXIT_PARAMS_CHANGE"};
        // A new current dungeon record was stored.
        static constexpr EventName<> DUP_INFO_CHNAGE{"DUP_INFO_CHNAGE"};
    };
    explicit DupMainManager(AppContext& ctx) : Model(ctx) {}
    ~DupMainManager() override;

    // The catalogue, built on the first call of any of these.
    const DupBaseVo* getDupBaseVo(int64_t tid);
    // The dungeons one portal offers, in reading order; null for an unknown group.
    const std::vector<const DupBaseVo*>* getDupListByGroupId(int64_t groupId);
    // `Equip` for a scene no row names.
    DupConst::DupType getDupTypeBySceneId(int64_t sceneId);
    std::optional<int> getDupSubTypeBySceneId(int64_t sceneId);
    // Whether a catalogue row names the scene.
    bool isDupScene(int64_t sceneId);

    // The current dungeon and the start countdown.
    void parseDupInfoMsgData(int64_t sceneId, int64_t dupId, int dupType, int dupSubType);
    const CurDupData& getCurDupData() const { return mCurDupData; }
    void parseDupStartTimeMsgData(int64_t time) { mOddTime = time; }
    int64_t getOddTime() const { return mOddTime; }
    // Empties the current record and the plot queue and drops the star progress; the rest
    // stays.
    void reset() override;

    // Merges the update into the held progress, then sends DUP_STAR_UPDATE with the received
    // list.
    void parseDupStarMsgData(const std::vector<DupStarEntry>& starList, int64_t dupId);
    const DupStarInfo* getDupStarInfo() const { return mStarInfo ? &*mStarInfo : nullptr; }

    // The plot records, read from `dup_plot` on first use; null for an unknown id.
    const DupPlotVo* getDupPlotVo(int64_t id);
    // Ids of 0 or below are not queued.
    void setPlot(int64_t plotId);
    std::optional<int64_t> getPlot();
    void resetPlotCache() { mPlotQueue.clear(); }
    size_t plotQueueSize() const { return mPlotQueue.size(); }
    void setTriggerForPlot(int64_t trigger, int64_t plotId) { mTriggerMap[plotId] = trigger; }
    // 0 when no trigger asked for the plot.
    int64_t getTriggerId(int64_t plotId) const;

    // Store the record and send DUP_FINISH and DUP_FAIL.
    void parseDupFinishMsg(int64_t dupId, int64_t passTime, std::vector<PropsProtocol::pt_bag_props> gotList,
                           std::vector<int64_t> helpId, std::vector<int64_t> bossList);
    const std::optional<DupFinishInfo>& getDupFinishInfo() const { return mFinishInfo; }
    void parseDupFailMsg(int64_t dupId, std::vector<int64_t> typeList, int64_t dupType);
    const std::optional<DupFailInfo>& getDupFailInfo() const { return mFailInfo; }

    // Type 0 replaces the bag; 1 adds, stacking items that are not role equipment onto the
    // first held item of their template; any other type adds every item as it comes.
    void parseDupBagMsg(int64_t type, int64_t money, int64_t exp,
                        const google::protobuf::RepeatedPtrField<PropsProtocol::pt_bag_props>& list);
    DupBag getDupBag() const;

    // Stores the parameters, a `time` of seconds remaining as the client time it ends at;
    // none clears them. Sends EXIT_PARAMS_CHANGE either way.
    void setExitParam(std::optional<ExitParams> params);
    const std::optional<ExitParams>& getExitParam() const { return mExitParam; }

    void setSceneWtWidth(double width) { mSceneWtWidth = width; }
    double getSceneWtWidth() const { return mSceneWtWidth.value_or(kDefaultSceneWtWidth); }

private:
    void buildCatalogue();

    bool mCatalogueBuilt = false;
    std::map<int64_t, std::unique_ptr<DupBaseVo>> mDupBaseVos;
    std::unordered_map<int64_t, std::vector<const DupBaseVo*>> mGroups;
    std::unordered_map<int64_t, const DupBaseVo*> mSceneDups;

    bool mPlotsBuilt = false;
    std::map<int64_t, DupPlotVo> mPlotVos;

    CurDupData mCurDupData;
    int64_t mOddTime = 0;
    std::optional<DupStarInfo> mStarInfo;
    int64_t mMoney = 0;
    int64_t mExp = 0;
    std::vector<std::shared_ptr<PropsVo>> mPropsList;
    std::deque<int64_t> mPlotQueue;
    std::map<int64_t, int64_t> mTriggerMap;
    std::optional<DupFinishInfo> mFinishInfo;
    std::optional<DupFailInfo> mFailInfo;
    std::optional<ExitParams> mExitParam;
    std::optional<double> mSceneWtWidth;
};
