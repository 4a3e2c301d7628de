#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "core/global/ConfigView.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/growArmor/GrowLine.h"

// A shield's row: its name, skill, highest star and the model resource of its show stage, and
// what the level-up and star-up conditions read of it.
class GrowShieldBaseVo {
public:
    GrowShieldBaseVo(int64_t tid, std::string name, int64_t skillId, int64_t starMax, std::string viewRes)
        : mTid(tid), mName(std::move(name)), mSkillId(skillId), mStarMax(starMax), mViewRes(std::move(viewRes)) {}
    // A row of `grow_shield`.
    GrowShieldBaseVo(int64_t tid, const cfg::View& row);
    int64_t getTid() const { return mTid; }
    const std::string& getName() const { return mName; }
    int64_t getSkillId() const { return mSkillId; }
    int64_t getStarMax() const { return mStarMax; }
    const std::string& getViewRes() const { return mViewRes; }
    int64_t getLevelMax() const { return mLevelMax; }
    int64_t getStarItem() const { return mStarItem; }
    // The slot of the eight-slot showcase, 1..8; 0 where not given.
    int64_t getIndex() const { return mIndex; }
    int64_t getColor() const { return mColor; }

private:
    int64_t mTid;
    std::string mName;
    int64_t mSkillId;
    int64_t mStarMax;
    std::string mViewRes;
    int64_t mLevelMax = 0;
    int64_t mStarItem = 0;
    int64_t mIndex = 0;
    int64_t mColor = 0;
};

// A shield the player owns: at least level 1 and star 1.
struct GrowShieldVo {
    int64_t tid = 0;
    int64_t star = 0;
    int64_t level = 1;
    int64_t getStar() const { return star; }
};

// The shield service: the shield tables, read on first use (rows handed in replace them); its
// event table, whose numbers the armour stages send on themselves beside their own events 1 and
// 2; and the owned shields and what of them can level up now, handed in by whoever holds the
// shield records.
class GrowShieldManager : public Model {
public:
    static constexpr std::string_view kModuleName = "GrowShieldManager";
    struct LocalEvent {
        // The shield information arrived.
        static constexpr EventName<> INIT_SHIELD_INFO{"INIT_SHIELD_INFO"};
        // The number of activated shields changed.
        static constexpr EventName<> UPDATE_ACTIVE_NEW_GROW_SHIELD{"UPDATE_ACTIVE_NEW_GROW_SHIELD"};
    };
    struct ShieldEvent {
        // A piece of armour has arrived in its close-up; carries the piece index.
        static constexpr int64_t SHOW_SHIELD_INFO = 3;
    };
    using CountSource = std::function<int64_t(int64_t tid)>;
    using AttrList = std::vector<KeyValueVo>;
    // A shield level (`grow_shield_lv_up`): totals at that level and the price of the next.
    struct LevelVo {
        int64_t lv = 0;
        AttrList attr;
        AttrList speAttr;
        // {item, count}; the first entry names the item the next level takes.
        std::vector<KeyValueVo> material;
        int64_t needCount = 0;
    };
    // A shield star (`grow_shield_star_up`).
    struct StarVo {
        int64_t star = 0;
        AttrList attr;
        int64_t starCost = 0;
        AttrList speAttr;
        int64_t canMaxLimit = 0;
    };
    // What a shield's skill tip shows: the level is the star, 0 while not owned.
    struct SkillTip {
        int64_t skillId = 0;
        int64_t level = 0;
        int64_t maxLevel = 0;
        std::string oneDec;
        std::string curDec;
        std::string nextDec;
        std::string maxDec;
    };
    using AttrSums = GrowLine::AttrSums;

    explicit GrowShieldManager(AppContext& ctx) : Model(ctx) {}

    // The shield information: what can level up now, by id; sends INIT_SHIELD_INFO.
    void setShieldInfo(std::map<int64_t, int64_t> canLvUpData) {
        mCanLvUpData = std::move(canLvUpData);
        dispatchEvent(LocalEvent::INIT_SHIELD_INFO);
    }
    // Empty while nothing can level up.
    const std::map<int64_t, int64_t>& getCanLvUpData() const { return mCanLvUpData; }

    // How long the shield lasts once cast, seconds; handed in by whoever holds its table.
    void setLastTime(double seconds) { mLastTime = seconds; }
    double getLastTime() const { return mLastTime; }
    // How many shields the player has activated; sends UPDATE_ACTIVE_NEW_GROW_SHIELD.
    void setActivedShieldCount(int64_t count) {
        mActivedShieldCount = count;
        dispatchEvent(LocalEvent::UPDATE_ACTIVE_NEW_GROW_SHIELD);
    }
    int64_t getActivedShieldCount() const { return mActivedShieldCount; }

    // A shield row and a skill text handed in, over what the tables give.
    void addGrowShieldBase(GrowShieldBaseVo row);
    void addSkillDec(int64_t skillId, int64_t lv, std::string text);
    // Null for a tid without a row.
    const GrowShieldBaseVo* getGrowShieldBaseVoByTid(int64_t tid) const;
    // The rows of the composite keys; null for a key the tables lack.
    const LevelVo* getLevelVo(int64_t tid, int64_t lv) const;
    const StarVo* getStarVo(int64_t tid, int64_t star) const;

    // The owned shield; none while the shield records have not been fed.
    void setGrowShieldVo(GrowShieldVo vo) { mOwned.insert_or_assign(vo.tid, vo); }
    const GrowShieldVo* getGrowShieldVoByTid(int64_t tid) const {
        auto it = mOwned.find(tid);
        return it == mOwned.end() ? nullptr : &it->second;
    }
    // Empty for a level without a text.
    std::string getSkillDecByIdAndLv(int64_t skillId, int64_t lv) const;
    // The tip of the shield's skill; none for a tid without a row.
    std::optional<SkillTip> getSkillTip(int64_t tid) const;

    // Whether the owned shield can rise a level, or a star, with what is held.
    bool getIsCanLvUp(int64_t tid, const CountSource& count) const;
    bool getIsCanStarUp(int64_t tid, const CountSource& count) const;
    // Over the owned shields.
    AttrSums getAttrSums() const;
    // The owned shields that can rise a level now, each with its next level.
    std::map<int64_t, int64_t> computeCanLvUpData(const CountSource& count) const;

private:
    struct Tables;
    Tables& tables() const;

    std::map<int64_t, GrowShieldVo> mOwned;
    double mLastTime = 0;
    int64_t mActivedShieldCount = 0;
    std::map<int64_t, int64_t> mCanLvUpData;
    mutable std::shared_ptr<Tables> mTables;
};
