#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/BaseVo.h"
#include "core/framework/Model.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/growArmor/GrowLine.h"

// The god-demon armour: the eight pieces and their level, star, transformation-level, main-skill,
// skill-text and talent rows from the armour tables, read on first use; the pieces the player
// holds (handed in by whoever holds the armour records) with what they give and whether they can
// rise; the level cap by faction level.
class GrowArmorManager : public Model {
public:
    static constexpr std::string_view kModuleName = "GrowArmorManager";
    struct LocalEvent {
        // The armour information arrived.
        static constexpr EventName<> INIT_ARMOR_INFO{"INIT_ARMOR_INFO"};
        // The transformation level, or whether it can rise, changed.
        static constexpr EventName<> UPDATE_RED_POINT{"UPDATE_RED_POINT"};
    };
    // The numbers of the armour table's `parts` column.
    enum class PartType {
        Head = 1,
        Body = 2,
        LeftShoulder = 3,
        RightShoulder = 4,
        LeftArm = 5,
        RightArm = 6,
        LeftLeg = 7,
        RightLeg = 8,
    };
    // The effect of a part's star and the attach node of the skeleton it plays at.
    struct PartEffect {
        int64_t effectId = 0;
        std::string nodeName;
        bool operator==(const PartEffect&) const = default;
    };
    // How many of an item the player holds (the bag's count, passed in by the caller).
    using CountSource = std::function<int64_t(int64_t tid)>;
    using AttrList = std::vector<KeyValueVo>;

    // A piece (`grow_armor`), keyed by its piece id.
    class ArmorBaseVo : public BaseVo {
    public:
        ArmorBaseVo(int64_t tid, cfg::View row) : BaseVo(std::move(row)), mTid(tid) {}
        int64_t getTid() const { return mTid; }
        PartType getParts() const { return static_cast<PartType>(getInt("parts")); }
        std::string_view getName() const { return getString("name"); }
        int64_t getStarMax() const { return getInt("star_max"); }
        int64_t getLvMax() const { return getInt("lv_max"); }
        int64_t getColor() const { return getInt("color"); }
        int64_t getStarItem() const { return getInt("star_item"); }
        int64_t getActiveItem() const { return getInt("active_item"); }
        // Names the piece's row of skill texts.
        int64_t getSkillId() const { return getInt("skill_id"); }

    private:
        int64_t mTid;
    };
    // A piece level (`grow_armor_skin_lv`): totals at that level, and the price of the next.
    struct SkinLvVo {
        int64_t lv = 0;
        AttrList attr;
        AttrList speAttr;
        int64_t material = 0;
        int64_t count = 0;
    };
    // A piece star (`grow_armor_star_up`): totals at that star, the price of the next, the level
    // cap, the look and the star's effect.
    struct StarVo {
        int64_t star = 0;
        AttrList attr;
        AttrList rareAttr;
        int64_t starCost = 0;
        int64_t skill = 0;
        std::vector<std::string> res;
        std::vector<std::string> viewRes;
        PartEffect effect;
        int64_t canMaxLimit = 0;
    };
    // A step of the transformation skill (`grow_armor_main_skill`).
    class MainSkillVo : public BaseVo {
    public:
        explicit MainSkillVo(cfg::View row) : BaseVo(std::move(row)) {}
        int64_t getLv() const { return getInt("lv"); }
        int64_t getNeedArmorLv() const { return getInt("need_armor_lv"); }
        std::string_view getDec() const { return getString("dec"); }
        std::string_view getNextDec() const { return getString("next_dec"); }
    };
    // A talent level (`grow_armor_talent`).
    struct TalentVo {
        int64_t site = 0;
        int64_t level = 0;
        int64_t cost = 0;
        std::string name;
        int64_t icon = 0;
        // {site, level} the talent at that site must have reached.
        std::vector<std::pair<int64_t, int64_t>> unlock;
    };
    using AttrSums = GrowLine::AttrSums;
    // What the player has of a part.
    struct Part {
        int star = 0;
        int64_t level = 0;
        // An effect handed in with the part; none (id 0) lets the star row's answer.
        PartEffect effect;
    };

    explicit GrowArmorManager(AppContext& ctx) : Model(ctx) {}

    // The armour level cap at that faction level; 0 below the first step.
    int64_t getUpperLvByCampLv(int64_t campLv) const;
    // None for a part or a piece without a row.
    const ArmorBaseVo* getBaseVoByParts(PartType part) const;
    const ArmorBaseVo* getBaseVoByTid(int64_t tid) const;
    // The rows of the composite keys; none for a key the tables lack.
    const SkinLvVo* getSkinLvVo(int64_t tid, int64_t lv) const;
    const StarVo* getArmorStarBaseVoByTidAndStar(int64_t tid, int64_t star) const;
    const TalentVo* getTalentVo(int64_t site, int64_t level) const;
    // The transformation level's attributes; none for a level without a row.
    const AttrList* getLvUpAttr(int64_t lv) const;
    // The main-skill step in force at the transformation level (the greatest `need_armor_lv`
    // not above it), and the one after it; none below the first and after the last.
    const MainSkillVo* getLvSkillBaseVoByLv(int64_t armorLv) const;
    const MainSkillVo* getNextLvSkillBaseVoByLv(int64_t armorLv) const;
    // The text of the main-skill step in force, "{0}" filled with the transformation's duration
    // and "{1}" with its cooldown, in seconds; empty below the first step.
    std::string getMainSkillDec(int64_t armorLv, int64_t lastSeconds, int64_t cdSeconds) const;
    // The text of the skill at that level; none for a level without an entry.
    std::optional<std::string_view> getSkillDec(int64_t skillId, int64_t lv) const;
    // The piece's skill text at its star.
    std::optional<std::string_view> getPieceSkillDec(int64_t tid, int64_t star) const;

    // The player's part, or none while the player does not have it.
    const Part* getArmorVoByParts(PartType part) const {
        auto it = mParts.find(part);
        return it == mParts.end() ? nullptr : &it->second;
    }
    // A part the player does not have yet that can level up now can be activated.
    bool getIsCanActiveByParts(PartType part) const {
        return !getArmorVoByParts(part) && mCanLvUpIdDic.contains(static_cast<int64_t>(part));
    }
    // The same by the bag: not owned, and one of its activation item is held.
    bool getIsCanActiveByParts(PartType part, const CountSource& count) const;

    // Replaces what the part had; a given effect answers for it instead of its star row.
    void setPart(PartType part, int star, PartEffect effect) { mParts[part] = {star, mParts[part].level, std::move(effect)}; }
    // The part's piece at that level and star.
    void setPiece(PartType part, int64_t level, int star) { mParts[part] = {star, level, {}}; }
    // 0 for a part without a star.
    int getStarByParts(PartType part) const {
        auto it = mParts.find(part);
        return it == mParts.end() ? 0 : it->second.star;
    }
    // The effect and attach node of the part's current star; nothing (id 0, no node) for a part
    // without one.
    PartEffect playSingleModelEffect(PartType part) const;

    // Whether the owned part's piece can rise a level, or a star, with what is held.
    bool getIsCanLvUpByParts(PartType part, const CountSource& count) const;
    bool getIsCanStarUpByParts(PartType part, const CountSource& count) const;
    // Whether every condition of the talent level holds for the talent levels held.
    bool getIsTalentUnlocked(int64_t site, int64_t level, const std::function<int64_t(int64_t site)>& heldLevel) const;
    // Over the owned pieces and the transformation level.
    AttrSums getAttrSums(int64_t armorLv) const;
    // The owned parts (by part number, as `setArmorInfo` takes them) whose piece can rise a level
    // now, each with its next level.
    std::map<int64_t, int64_t> computeCanLvUpIdDic(const CountSource& count) const;

    void reset() override {
        mParts.clear();
        mCanLvUpIdDic.clear();
        mLv = 0;
        mIsCanLvUp = false;
    }

    // The armour information: the parts that can level up now, each with the id of its next
    // level; sends INIT_ARMOR_INFO.
    void setArmorInfo(std::map<int64_t, int64_t> canLvUpIdDic) {
        mCanLvUpIdDic = std::move(canLvUpIdDic);
        dispatchEvent(LocalEvent::INIT_ARMOR_INFO);
    }
    // Empty while no part can level up.
    const std::map<int64_t, int64_t>& getCanLvUpIdDic() const { return mCanLvUpIdDic; }

    // How long the armour lasts once cast, seconds; handed in by whoever holds its table.
    void setLastTime(double seconds) { mLastTime = seconds; }
    double getLastTime() const { return mLastTime; }
    // Its cooldown once cast, seconds; handed in the same way.
    void setCdTime(double seconds) { mCdTime = seconds; }
    double getCdTime() const { return mCdTime; }

    // The transformation level (0 before the armour's information) and whether it can rise
    // now, handed in by whoever holds the armour records; sends UPDATE_RED_POINT on a change.
    void setLvInfo(int64_t lv, bool canLvUp);
    int64_t getLv() const { return mLv; }
    bool getIsCanLvUp() const { return mIsCanLvUp; }
    // The highest transformation level: the last row of its table, 0 without one.
    int64_t getMaxLv() const;

private:
    struct Tables;
    const Tables& tables() const;

    double mLastTime = 0;
    double mCdTime = 0;
    int64_t mLv = 0;
    bool mIsCanLvUp = false;
    std::map<int64_t, int64_t> mCanLvUpIdDic;
    std::map<PartType, Part> mParts;
    mutable std::shared_ptr<const Tables> mTables;
};
