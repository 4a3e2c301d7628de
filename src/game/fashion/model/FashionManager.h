#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/fashion/model/FashionConst.h"
#include "game/fashion/model/vo/FashionBaseVo.h"
#include "game/fashion/model/vo/FashionUpgradeVo.h"
#include "game/fashion/model/vo/FashionVo.h"

namespace FashionProtocol {
class pt_fashion;
}

// The costume collection: both tables, the live records the server reports, the selections the
// costume screens share, the red dots and the expiry reminder.
class FashionManager : public Model {
public:
    static constexpr std::string_view kModuleName = "FashionManager";
    using Type = FashionConst::Type;
    struct LocalEvent {
        static constexpr EventName<> LIST_CHANGE{"LIST_CHANGE"};
        static constexpr EventName<> NOW_SELECT_TYPE_CHANGE{"NOW_SELECT_TYPE_CHANGE"};
        static constexpr EventName<Type> NOW_SELECT_TID_CHANGE{"NOW_SELECT_TID_CHANGE"};
        static constexpr EventName<> NOW_SELECT_FIGHT_CHANGE{"NOW_SELECT_FIGHT_CHANGE"};
        static constexpr EventName<> THING_TIP_CHANGE{"THING_TIP_CHANGE"};
        static constexpr EventName<> EXPIRE_REMIND_TID_CHANGE{"EXPIRE_REMIND_TID_CHANGE"};
    };

    explicit FashionManager(AppContext& ctx);
    FashionManager(const FashionManager&) = delete;
    FashionManager& operator=(const FashionManager&) = delete;

    // Merges the records (a tid the table lacks is skipped with a warning), takes the total,
    // raises LIST_CHANGE and evaluates the red dots.
    void parseListMsg(const std::vector<FashionProtocol::pt_fashion>& list, int64_t totalFight);
    const std::map<int64_t, FashionVo>& getInfoDic() const { return mInfoDic; }
    // The live record when there is one, else the config record; null for a tid the table lacks.
    const FashionBaseVo* getDataByTid(int64_t tid) const;
    const FashionBaseVo* getBaseVoByTid(int64_t tid) const;
    const std::vector<int64_t>& getBaseTidListByType(Type type) const;
    const FashionBaseVo* getBaseVoByPropsTid(int64_t itemTid) const;
    const FashionUpgradeVo* getUpgradeVo(int64_t tid, int star) const;
    // 0 for a costume without star rows.
    int getMaxStarByTid(int64_t tid) const;
    int64_t getTotalFight() const { return mTotalFight; }
    bool getIsActiveByTid(int64_t tid) const;

    void setNowSelectType(Type type);
    Type getNowSelectType() const { return mNowSelectType; }
    void setNowSelectTid(Type type, int64_t tid, bool notify = true);
    std::optional<int64_t> getNowSelectTid(std::optional<Type> type = std::nullopt) const;
    // The display list: active costumes first, then by tid. Rebuilt on the flag, when none was
    // built or the last is empty, or when the last was another part's; else the last one.
    std::vector<int64_t> getShowTidListByType(Type type, bool refresh = false);
    std::vector<int64_t> getNowShowTidList(bool refresh = false) { return getShowTidListByType(mNowSelectType, refresh); }
    void setNowSelectFight(int64_t tid, int64_t fight, int64_t nextFight);
    // Current first.
    std::pair<int64_t, int64_t> getNowSelectFight() const { return {mNowSelectFight, mNowSelectNextFight}; }
    // Every live record's star attributes summed by attribute type, unsorted.
    std::vector<KeyValueVo> getTotalAttList() const;

    // Evaluates the red dots and reports the total to the role-information window.
    void checkThingTip();
    bool getThingTipByType(Type type) const;
    bool getThingTipByTypeAndTid(Type type, int64_t tid) const;

    const std::optional<int64_t>& getExpireRemindTid() const { return mExpireRemindTid; }
    // No-op when unchanged; else sets it and raises EXPIRE_REMIND_TID_CHANGE. None clears it.
    void setExpireRemindTid(std::optional<int64_t> tid = std::nullopt);

    // On a return to login: the live records, the per-part selections and the display list.
    void resetData();
    void reset() override { resetData(); }

    // The own character's sex code 1 or 2, or none before its record or for another code.
    std::optional<int> getOwnSex() const;
    // The index of the per-sex lists: the female's for sex 2, the male's otherwise.
    size_t getOwnSexIndex() const { return getOwnSex() == 2 ? 1 : 0; }

private:
    void loadConfig();
    bool checkOneThingTip(const FashionBaseVo& vo) const;

    std::map<int64_t, FashionBaseVo> mBaseDic;
    std::map<Type, std::vector<int64_t>> mBaseTidDicByType;
    std::map<int64_t, std::map<int, FashionUpgradeVo>> mUpgradeDic;
    std::map<int64_t, FashionVo> mInfoDic;
    int64_t mTotalFight = 0;
    Type mNowSelectType = Type::Hair;
    std::map<Type, int64_t> mNowSelectTidDic;
    std::vector<int64_t> mNowShowTidList;
    int64_t mNowSelectFight = 0;
    int64_t mNowSelectNextFight = 0;
    std::map<Type, std::map<int64_t, bool>> mThingTipDic;
    std::optional<int64_t> mExpireRemindTid;
};
