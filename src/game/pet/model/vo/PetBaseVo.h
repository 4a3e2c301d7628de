#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A pet template, as far as it is read so far: its normal attacks, its active skills in order,
// how it moves, its name and its monster head icon.
class PetBaseVo {
public:
    struct Data {
        int64_t tid = 0;
        std::vector<int64_t> normalSkillList;
        std::vector<int64_t> activeSkillList;
        int moveType = 0;
        std::string name;
        int64_t monsterIcon = 0;
        // The item quality its name shows in (`PropsConst::ColorType`).
        int64_t quality = 0;
    };
    explicit PetBaseVo(Data data) : mD(std::move(data)) {}

    int64_t getTid() const { return mD.tid; }
    const std::vector<int64_t>& getNormalSkillList() const { return mD.normalSkillList; }
    const std::vector<int64_t>& getActiveSkillList() const { return mD.activeSkillList; }
    int getMoveType() const { return mD.moveType; }
    const std::string& getName() const { return mD.name; }
    int64_t getMonsterIcon() const { return mD.monsterIcon; }
    int64_t getQuality() const { return mD.quality; }

private:
    Data mD;
};
