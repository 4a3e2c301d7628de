#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/global/ConfigView.h"

// One star condition of a dungeon floor, as the trial tower and colosseum floors hold them.
class DupStarVo {
public:
    enum class StarType : int {
        STAR_MISSION = 1,         // pass the dungeon
        STAR_TIME = 2,            // kill the boss within a time
        STAR_BLOOD = 3,           // kill the boss losing no more than a share of health
        STAR_HP_EXCEED = 4,       // health never below a share: first floor, percentage
        STAR_TYPE_BOSS_AI_DO = 5, // the boss acts: monster template, action, count
        STAR_TYPE_ANTI_FAIL = 6,  // failed resistances: attribute, count
    };

    void setStarType(int type) { mStarType = type; }
    int getStarType() const { return mStarType; }
    void setDesc(std::string text) {
        mDesc = std::move(text);
        mDescKind.reset();
    }
    // Built from the language table on first request after `parseArgs`.
    const std::string& getDesc() const;
    void setAwardType(int64_t n) { mAwardType = n; }
    int64_t getAwardType() const { return mAwardType; }
    void setAwardValue(int64_t n) { mAwardValue = n; }
    int64_t getAwardValue() const { return mAwardValue; }
    void setOpen(bool flag) { mOpen = flag; }
    bool isOpen() const { return mOpen; }
    // The condition's arguments; null until parsed.
    const cfg::View& getArgs() const { return mArgs; }
    int64_t getLanguageId() const { return mLanguageId; }
    int64_t getStarId() const { return mStarId; }
    int getOrder() const { return 1; }

    // Fills arguments, language id, star id and description from a star row {lang, args,
    // star_id} of a floor table; starType is the key the star stands under there.
    void parseDesc(int starType, const cfg::View& row);
    // The same, with the description built only when first asked for: a floor table holds
    // hundreds of conditions and most are never shown.
    void parseArgs(int starType, const cfg::View& row);

private:
    void buildDesc(int starType) const;

    int mStarType = 0;
    mutable std::string mDesc;
    // The kind the pending description is built for; none once built or set.
    mutable std::optional<int> mDescKind;
    int64_t mAwardType = 0;
    int64_t mAwardValue = 0;
    bool mOpen = false;
    cfg::View mArgs;
    int64_t mLanguageId = 0;
    int64_t mStarId = 0;
};
