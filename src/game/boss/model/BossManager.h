#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/common/EventName.h"
#include "core/common/Lifetime.h"
#include "core/framework/Model.h"
#include "engine/math/Vector3.h"
#include "game/boss/BossConst.h"
#include "game/boss/model/IBossModeStates.h"

class BossBaseVo;
namespace engine {
class Widget;
}

// What the boss pages hand the hub window's stage.
struct ShowcaseRecord {
    int64_t modelId = 0;
    int64_t leftWeaponId = 0;
    int64_t rightWeaponId = 0;
    // The stage's scene name, read when the stage is first made.
    std::optional<std::string> scene;
    // The model's place; the boss showcase only.
    std::optional<engine::Vector3> pos;
};
struct PrisonModelRecord {
    int index = 0;
    const BossBaseVo* bossVo = nullptr;
    std::string actionName;
};
struct NamePlateRecord {
    std::shared_ptr<engine::Widget> uiItem;
    int index = 0;
};
// The treasure hunting ground's level: its normal boss and its other boss.
struct TreasurePair {
    const BossBaseVo* leftData = nullptr;
    const BossBaseVo* rightData = nullptr;
};
using DropSource = std::variant<const BossBaseVo*, TreasurePair>;
struct OpenAllDropArgs {
    DropSource record = static_cast<const BossBaseVo*>(nullptr);
    std::optional<BossConst::BossType> kind;
    std::optional<BossConst::BossDropTabType> tab;
};

// The boss hub's model: the private events between the boss windows, the mode managers and
// the hub controller; the watched bosses (saved per role on the device), the bosses already
// announced, and the boss of the area the player stands in.
class BossManager : public Model {
public:
    static constexpr std::string_view kModuleName = "BossManager";
    // Numbered 1 to 21 in this order.
    struct LocalEvent {
        static constexpr EventName<int> BOSS_STATE_CHANGE{"BOSS_STATE_CHANGE"};
        static constexpr EventName<int> BOSS_STATE_LIST_CHANGE{"BOSS_STATE_LIST_CHANGE"};
        static constexpr EventName<std::optional<int64_t>> BOSS_TRIGGER_CHANGE{"BOSS_TRIGGER_CHANGE"};
        static constexpr EventName<int64_t> BOSS_GIFT_BUY_SUCCESS{"BOSS_GIFT_BUY_SUCCESS"};
        static constexpr EventName<> BOSS_CHANGE_BG{"BOSS_CHANGE_BG"};
        static constexpr EventName<ShowcaseRecord> BOSS_MODEL_CHANGE{"BOSS_MODEL_CHANGE"};
        static constexpr EventName<> BOSS_DEL_MODEL{"BOSS_DEL_MODEL"};
        static constexpr EventName<ShowcaseRecord> DEMON_MODEL_CHANGE{"DEMON_MODEL_CHANGE"};
        static constexpr EventName<> DEMON_DEL_MODEL{"DEMON_DEL_MODEL"};
        static constexpr EventName<> RED_POINT_CHANGE{"RED_POINT_CHANGE"};
        static constexpr EventName<OpenAllDropArgs> OPEN_ALL_DROP_VIEW{"OPEN_ALL_DROP_VIEW"};
        static constexpr EventName<PrisonModelRecord> SINGLE_BOSS_MODEL_UPDATA{"SINGLE_BOSS_MODEL_UPDATA"};
        static constexpr EventName<> SINGLE_BOSS_MODEL_CLOSE{"SINGLE_BOSS_MODEL_CLOSE"};
        static constexpr EventName<int> DROP_UPDATE{"DROP_UPDATE"};
        static constexpr EventName<> OPEN_DROP_SHOW_VIEW{"OPEN_DROP_SHOW_VIEW"};
        static constexpr EventName<> BELONG_NAME_CHANGE{"BELONG_NAME_CHANGE"};
        static constexpr EventName<int> SINGLE_BOSS_MODEL_SELECT{"SINGLE_BOSS_MODEL_SELECT"};
        static constexpr EventName<> SINGLE_BOSS_VIP_VIEW{"SINGLE_BOSS_VIP_VIEW"};
        static constexpr EventName<> BOSS_STOP_AUTO_FIGHT{"BOSS_STOP_AUTO_FIGHT"};
        static constexpr EventName<int> SINGLE_BOSS_OPEN_EFFECT{"SINGLE_BOSS_OPEN_EFFECT"};
        static constexpr EventName<NamePlateRecord> SINGLE_BOSS_ADD_BOSS_ITEM{"SINGLE_BOSS_ADD_BOSS_ITEM"};
    };
    // A watch request: the boss and its mode's key.
    struct WatchParams {
        std::optional<int64_t> bossTid;
        std::optional<int> type;
    };
    // The next boss to announce.
    struct WatchCandidate {
        int64_t id = 0;
        int bossType = 0;
        int64_t reliveTime = 0;
    };
    // How long before a watched boss revives it is announced, in seconds.
    static constexpr int64_t kWatchLeadSeconds = 300;

    explicit BossManager(AppContext& ctx) : Model(ctx) {}

    // The states of the mode of a key (a scene type value), null for a key without a mode:
    // installed by the mode registry when it is built.
    std::function<const IBossModeStates*(int modeKey)> findModeStates;

    void reStart();
    void reset() override { reStart(); }

    const std::map<int64_t, int>& getBornWatchDic() const { return mBornWatchBossDic; }
    void onAddBornWatchHandler(const std::optional<WatchParams>& params);
    void onRemoveBornWatchHandler(std::optional<int64_t> bossTid);
    bool isBossBornWatch(int64_t bossTid) const { return mBornWatchBossDic.count(bossTid) != 0; }
    // Reads the own role's saved list.
    void initBossBornWatch();
    std::optional<WatchCandidate> updateLastBornWatchInfo();
    void setHadBornWatchTip(int64_t bossTid) {
        mBornWatchHadTipDic.insert(bossTid);
        mWatchIndexDirty = true;
    }
    void resetHadBornWatchTip(int64_t bossTid) {
        mBornWatchHadTipDic.erase(bossTid);
        mWatchIndexDirty = true;
    }
    bool hadBornWatchTip(int64_t bossTid) const { return mBornWatchHadTipDic.count(bossTid) != 0; }

    std::optional<std::string> getSceneName(int64_t bossTid, int modeKey) const;
    std::optional<std::string> getBossName(int64_t bossTid) const;

    void updateBossTidForTrigger(int64_t bossTid);
    void leaveBossTidForTrigger(std::optional<int64_t> bossTid);
    std::optional<int64_t> getBossTidForTrigger() const { return mCusBossTid; }
    void clearTriggerBossTid() { mCusBossTid.reset(); }

    // The saved text of a watch map, and its reading: entries "[digits]=digits" only; any
    // other part is skipped and reported in `malformed`.
    static std::string encodeWatchList(const std::map<int64_t, int>& watch);
    static std::map<int64_t, int> decodeWatchList(std::string_view text, bool* malformed = nullptr);

private:
    // The watch tick runs every second: it reads a flat index of the watched bosses that may
    // be announced (a manager, a relive time, not announced yet) in revival order, made again
    // when the list, the announced set, the registry or a manager's states change.
    struct WatchEntry {
        int64_t tid = 0;
        int64_t reliveTime = 0;
        int mode = 0;
    };
    struct WatchSource {
        int mode = 0;
        const IBossModeStates* manager = nullptr;
        LifetimeToken token;
        uint64_t version = 0;
    };
    bool isWatchIndexFresh() const;
    void rebuildWatchIndex();
    const IBossModeStates* modeStates(int modeKey) const {
        return findModeStates ? findModeStates(modeKey) : nullptr;
    }

    std::string storageKey() const;
    void saveBornWatch();

    std::map<int64_t, int> mBornWatchBossDic;
    std::set<int64_t> mBornWatchHadTipDic;
    std::optional<int64_t> mCusBossTid;
    std::vector<WatchEntry> mWatchIndex;
    std::vector<WatchSource> mWatchSources;
    bool mWatchIndexDirty = true;
};
