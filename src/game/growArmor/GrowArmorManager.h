#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/common/EventName.h"
#include "core/framework/BaseVo.h"
#include "core/framework/Model.h"

// The god-demon armour: each of the eight parts with its current star and the star's effect
// on the showcase skeleton, and the parts that can level up now (handed in by whoever holds
// the armour records); the parts' names and the level cap by faction level from the tables.
class GrowArmorManager : public Model {
public:
    static constexpr std::string_view kModuleName = "GrowArmorManager";
    struct LocalEvent {
        // The armour information arrived.
        static constexpr EventName<> INIT_ARMOR_INFO{"INIT_ARMOR_INFO"};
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

    // A part's armour (`grow_armor_base`).
    class ArmorBaseVo : public BaseVo {
    public:
        ArmorBaseVo(PartType part, cfg::View row) : BaseVo(std::move(row)), mPart(part) {}
        PartType getParts() const { return mPart; }
        std::string_view getName() const { return getString("name"); }

    private:
        PartType mPart;
    };
    // What the player has of a part.
    struct Part {
        int star = 0;
        PartEffect effect;
    };

    explicit GrowArmorManager(AppContext& ctx) : Model(ctx) {}

    // The armour level cap at that faction level; 0 below the first step.
    int64_t getUpperLvByCampLv(int64_t campLv) const;
    // None for a part without a row.
    const ArmorBaseVo* getBaseVoByParts(PartType part) const;
    // The player's part, or none while the player does not have it.
    const Part* getArmorVoByParts(PartType part) const {
        auto it = mParts.find(part);
        return it == mParts.end() ? nullptr : &it->second;
    }
    // A part the player does not have yet that can level up now can be activated.
    bool getIsCanActiveByParts(PartType part) const {
        return !getArmorVoByParts(part) && mCanLvUpIdDic.contains(static_cast<int64_t>(part));
    }

    // Replaces what the part had.
    void setPart(PartType part, int star, PartEffect effect) { mParts[part] = {star, std::move(effect)}; }
    // 0 for a part without a star.
    int getStarByParts(PartType part) const {
        auto it = mParts.find(part);
        return it == mParts.end() ? 0 : it->second.star;
    }
    // Nothing (id 0, no node) for a part without data.
    PartEffect playSingleModelEffect(PartType part) const {
        auto it = mParts.find(part);
        return it == mParts.end() ? PartEffect{} : it->second.effect;
    }
    void reset() override {
        mParts.clear();
        mCanLvUpIdDic.clear();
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

private:
    double mLastTime = 0;
    std::map<int64_t, int64_t> mCanLvUpIdDic;
    std::map<PartType, Part> mParts;
    mutable std::optional<std::map<PartType, ArmorBaseVo>> mBase;
};
