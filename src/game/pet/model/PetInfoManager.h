#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/pet/model/vo/PetBaseVo.h"
#include "game/pet/model/vo/PetVo.h"

// The pet templates and the pets the player owns. No pet table ships: whoever has the
// templates hands them in, and a template id without one answers none; the owned pets are
// handed in by whoever receives the pet list.
class PetInfoManager : public Model {
public:
    static constexpr std::string_view kModuleName = "PetInfoManager";
    struct LocalEvent {
        // The owned pets were replaced by a full list.
        static constexpr EventName<> INIT_PET_LIST_COMPLETE{"INIT_PET_LIST_COMPLETE"};
        // A pet joined the owned ones.
        static constexpr EventName<> UPDATE_NEW_PET{"UPDATE_NEW_PET"};
        // An owned pet's data, the battle lineup or the fighting pet changed; a pet's hit
        // points changed (its id).
        static constexpr EventName<> UPDATE_PET_DATA{"UPDATE_PET_DATA"};
        static constexpr EventName<> UPDATE_BATTLE_ID{"UPDATE_BATTLE_ID"};
        static constexpr EventName<> UPDATE_FIGHT_PET{"UPDATE_FIGHT_PET"};
        static constexpr EventName<int64_t> PET_HP_CHANGE{"PET_HP_CHANGE"};
    };
    explicit PetInfoManager(AppContext& ctx) : Model(ctx) {}

    // A second record of a template replaces the first.
    void addPetBaseVo(PetBaseVo::Data data);
    // Null for a template the service does not hold.
    const PetBaseVo* getPetBaseVoByTid(int64_t tid) const;

    // Replaces the owned pets; sends INIT_PET_LIST_COMPLETE.
    void setPetList(const std::vector<PetVo>& pets);
    // Adds an owned pet (replacing one of the same template); sends UPDATE_NEW_PET.
    void addNewPet(PetVo pet);
    // The owned pet of the template, or null.
    const PetVo* getPetVoByTid(int64_t tid) const;

    // The fighting pet and the battle lineup (battle slot number to pet id), as the pet
    // packets hand them in; each setter sends its event.
    int64_t getFightId() const { return mFightId; }
    void setFightId(int64_t id);
    bool checkHasFightPet() const { return mFightId != 0 && getPetVoById(mFightId) != nullptr; }
    const std::map<int, int64_t>& getBattleData() const { return mBattleData; }
    void setBattleData(std::map<int, int64_t> battle);
    // The owned pet of that instance id, or null.
    const PetVo* getPetVoById(int64_t id) const;
    // A pet's hit points and relive time changed; sends PET_HP_CHANGE with its id.
    void setPetHp(int64_t id, int64_t hp, int64_t reliveTime);
    // The request that the pet fight, noted for whoever sends it; the fighting pet changes
    // when the server answers.
    void changeFightPetById(int64_t id) { mChangeFightRequests.push_back(id); }
    const std::vector<int64_t>& getChangeFightRequests() const { return mChangeFightRequests; }

    // The aptitude level of an aptitude value: the lowest level of `apti_lv_cfg` whose `maxVal`
    // is at least the value; none above the last bound.
    std::optional<int> getAptiLv(int64_t value);

private:
    // The levels' upper bounds in level order, read once.
    std::vector<std::pair<int, int64_t>> mAptiLevels;
    bool mAptiRead = false;
    int64_t mFightId = 0;
    std::map<int, int64_t> mBattleData;
    std::vector<int64_t> mChangeFightRequests;
    std::map<int64_t, PetBaseVo> mTemplates;
    std::map<int64_t, PetVo> mPets;
};
