#pragma once
#include <cstdint>
#include <vector>

// A pet template: its normal attacks, its active skills in order and how it moves.
class PetBaseVo {
public:
    struct Data {
        int64_t tid = 0;
        std::vector<int64_t> normalSkillList;
        std::vector<int64_t> activeSkillList;
        int moveType = 0;
    };
    explicit PetBaseVo(Data data) : mD(std::move(data)) {}

    int64_t getTid() const { return mD.tid; }
    const std::vector<int64_t>& getNormalSkillList() const { return mD.normalSkillList; }
    const std::vector<int64_t>& getActiveSkillList() const { return mD.activeSkillList; }
    int getMoveType() const { return mD.moveType; }

private:
    Data mD;
};
