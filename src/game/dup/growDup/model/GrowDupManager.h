#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "core/framework/Model.h"
#include "game/dup/growDup/model/GrowDupRecords.h"
#include "game/dup/growDup/model/vo/GrowDupBaseVo.h"
#include "game/dup/growDup/model/vo/GrowDupRuneBaseVo.h"
#include "game/dup/growDup/model/vo/GrowDupVo.h"

// What the growth tab opens on: the sub type and the 1-based layer tab.
struct GrowTabChoice {
    int subType = 0;
    int layerTab = 1;
    bool operator==(const GrowTabChoice&) const = default;
};

// A placeholder tier tab that has no dungeons yet.
struct GrowArtificialTab {
    int subType = 0;
    int trans = 0;
};

// The growth dungeons' data: both tables, the server's panel of tries and passed layers, the
// in-dungeon values (trace, runes, egg, guardian cooling, settlement), the red points of the
// hub tab and the tier tabs, and the tab the growth tab opens on. It sends no packet.
class GrowDupManager : public Model {
public:
    static constexpr std::string_view kModuleName = "GrowDupManager";
    static constexpr std::string_view kConfig = "dup_equipstuff_config";
    static constexpr std::string_view kRuneConfig = "dup_skill";

    explicit GrowDupManager(AppContext& ctx);
    ~GrowDupManager() override;

    void parseConfigData();
    void parseRuneConfigData();

    void parseMsgData(int64_t freeTimes, int64_t buyTimesLimit, std::vector<GrowDup::TierRecord> list);
    void updayeParseMsgData(const GrowDup::TierRecord& record);
    void parseMsgTraceData(GrowDup::TraceRecord record);
    const GrowDup::TraceRecord* getMsgTraceData() const { return mTrace ? &*mTrace : nullptr; }
    void parseMsgErportData(const GrowDup::SettleRecord& record);
    void setDupSettleInfo(GrowDup::SettleRecord record) { mSettle = std::move(record); }
    const GrowDup::SettleRecord* getDupSettleInfo() const { return mSettle ? &*mSettle : nullptr; }

    const GrowDupVo* getGrowDupVo() const { return mPanel ? &*mPanel : nullptr; }
    const GrowDup::TierRecord* getAloneGrowDupVoByTrans(int trans) const;
    const GrowDupBaseVo* getGrowDupCfgByTid(int64_t dupId) const;
    const GrowDupRuneBaseVo* getGrowDupRuneConfigDicById(int64_t runeId) const;
    // Sub type → its dungeons (only those with a catalogue row), each list sorted by layer.
    const std::map<int, std::vector<const GrowDupBaseVo*>>& getTabShowList();
    static const std::vector<GrowArtificialTab>& getArtificialTabShowList();
    const GrowDupBaseVo* getGrowDupNextLayersInfo(int64_t layer, int trans) const;
    std::optional<int64_t> getDupTidByTransAndLayers(int trans, int64_t layer) const;
    static std::optional<int> getDupTrans(const std::vector<const GrowDupBaseVo*>* list);
    bool getIsThroughByDupTid(int64_t dupId, bool isAllGet = false) const;
    // The tier's layer entry of that dungeon, or null.
    const GrowDup::LayerEntry* getLayerEntry(int64_t dupId) const;

    void setDupTramsSkillList(std::vector<int64_t> list) { mRunes = std::move(list); }
    const std::vector<int64_t>& getDupTramsSkillList() const { return mRunes; }
    void setDupTransEggHp(int64_t maxHp, int64_t hp) { mEggHp = {maxHp, hp}; }
    std::pair<int64_t, int64_t> getDupTransEggHpInfo() const { return mEggHp; }
    void setEggHp(std::optional<int64_t> hp) { mLastEggHp = hp; }
    std::optional<int64_t> getEggHp() const { return mLastEggHp; }
    void setGuardianCoolingTime(int seconds) { mCooling = seconds; }
    int getGuardianCoolingTime() const { return mCooling; }
    void setSpiralMonMaxCount(std::optional<int64_t> count) { mSpiralMax = count; }
    std::optional<int64_t> getSpiralMonMaxCount() const { return mSpiralMax; }
    void saveSelectedTabType(std::optional<int> subType) { mClickSubType = subType; }
    std::optional<int> getSelectedTabType() const { return mClickSubType; }
    void setLastSelectedTypeAndSubType(int subType, int layerTab) { mLastEntered = GrowTabChoice{subType, layerTab}; }
    std::optional<GrowTabChoice> getLastSelectedTypeAndSubType() const { return mLastEntered; }

    GrowTabChoice getBigGestGainsType(std::optional<int> subType = std::nullopt, bool isClick = false);

    // Remaining tries of a tier: max(free − used today, 0) + bought unused + item tries.
    static int64_t remainingTries(int64_t freeTimes, const GrowDup::TierRecord* record);
    // The tries left of the tier of a dungeon (0 without panel or row).
    int64_t remainingTriesOfDup(int64_t dupId) const;

    void checkThingTipState(int64_t freeTimes, int64_t buyTimesLimit, const std::vector<GrowDup::TierRecord>& list);
    void setThingTipState();
    bool getThingTipStateByTrans(int trans);

    void reset() override;

private:
    bool hubRedPoint(int64_t freeTimes, const std::vector<GrowDup::TierRecord>& list);
    const GrowDup::TierRecord* recordOf(const std::vector<GrowDup::TierRecord>& list, int trans) const;
    int64_t roleLevel() const;
    bool isOpen(int64_t functionId) const;

    std::map<int64_t, GrowDupBaseVo> mDups;
    std::map<int64_t, GrowDupRuneBaseVo> mRunes_;
    bool mTabListBuilt = false;
    std::map<int, std::vector<const GrowDupBaseVo*>> mTabList;
    std::set<int64_t> mLoggedMissing;

    std::optional<GrowDupVo> mPanel;
    std::optional<GrowDup::TraceRecord> mTrace;
    std::optional<GrowDup::SettleRecord> mSettle;
    std::vector<int64_t> mRunes;
    std::pair<int64_t, int64_t> mEggHp{0, 0};
    std::optional<int64_t> mLastEggHp;
    int mCooling = 0;
    std::optional<int64_t> mSpiralMax;
    std::optional<int> mClickSubType;
    std::optional<GrowTabChoice> mLastEntered;
};
