#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/common/EventName.h"
#include "core/framework/Model.h"

// A shield's row: its name, skill, highest star and the model resource of its show stage.
class GrowShieldBaseVo {
public:
    GrowShieldBaseVo(int64_t tid, std::string name, int64_t skillId, int64_t starMax, std::string viewRes)
        : mTid(tid), mName(std::move(name)), mSkillId(skillId), mStarMax(starMax), mViewRes(std::move(viewRes)) {}
    int64_t getTid() const { return mTid; }
    const std::string& getName() const { return mName; }
    int64_t getSkillId() const { return mSkillId; }
    int64_t getStarMax() const { return mStarMax; }
    const std::string& getViewRes() const { return mViewRes; }

private:
    int64_t mTid;
    std::string mName;
    int64_t mSkillId;
    int64_t mStarMax;
    std::string mViewRes;
};

// A shield the player owns.
struct GrowShieldVo {
    int64_t tid = 0;
    int64_t star = 0;
    int64_t getStar() const { return star; }
};

// The shield service: its event table, whose numbers the armour stages send on themselves
// beside their own events 1 and 2, and what of the shield can level up now, handed in by
// whoever holds the shield records.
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

    // The shield rows and their skill texts, handed in by whoever reads the shield tables.
    void addGrowShieldBase(GrowShieldBaseVo row) { mBases.insert_or_assign(row.getTid(), std::move(row)); }
    void addSkillDec(int64_t skillId, int64_t lv, std::string text) {
        mSkillDecs.insert_or_assign(std::pair{skillId, lv}, std::move(text));
    }
    // Null for a tid without a row.
    const GrowShieldBaseVo* getGrowShieldBaseVoByTid(int64_t tid) const {
        auto it = mBases.find(tid);
        return it == mBases.end() ? nullptr : &it->second;
    }
    // The owned shield; none while the shield records have not been fed.
    void setGrowShieldVo(GrowShieldVo vo) { mOwned.insert_or_assign(vo.tid, vo); }
    const GrowShieldVo* getGrowShieldVoByTid(int64_t tid) const {
        auto it = mOwned.find(tid);
        return it == mOwned.end() ? nullptr : &it->second;
    }
    // Empty for a level without a text.
    std::string getSkillDecByIdAndLv(int64_t skillId, int64_t lv) const {
        auto it = mSkillDecs.find(std::pair{skillId, lv});
        return it == mSkillDecs.end() ? std::string() : it->second;
    }

private:
    std::map<int64_t, GrowShieldBaseVo> mBases;
    std::map<int64_t, GrowShieldVo> mOwned;
    std::map<std::pair<int64_t, int64_t>, std::string> mSkillDecs;
    double mLastTime = 0;
    int64_t mActivedShieldCount = 0;
    std::map<int64_t, int64_t> mCanLvUpData;
};
