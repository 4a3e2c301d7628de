/*
 * Keeps pet templates and owned pets in two maps keyed by template id, and finds aptitude levels
 * in a config table. Setters store the new state before they send their event, so listeners
 * already read the new values.
 */
#include "game/pet/model/PetInfoManager.h"

#include <algorithm>

#include "core/global/ConfigManager.h"

void PetInfoManager::addPetBaseVo(PetBaseVo::Data data) {
    // Copied out first because the move in the next statement may empty the data before its id is
    // read.
    const int64_t tid = data.tid;
    mTemplates.insert_or_assign(tid, PetBaseVo(std::move(data)));
}

const PetBaseVo* PetInfoManager::getPetBaseVoByTid(int64_t tid) const {
    auto it = mTemplates.find(tid);
    return it == mTemplates.end() ? nullptr : &it->second;
}

void PetInfoManager::setPetList(const std::vector<PetVo>& pets) {
    mPets.clear();
    for (const PetVo& pet : pets) {
        // Of two pets with the same template, the later one in the list stays.
        mPets.insert_or_assign(pet.getTid(), pet);
    }
    dispatchEvent(LocalEvent::INIT_PET_LIST_COMPLETE);
}

void PetInfoManager::addNewPet(PetVo pet) {
    const int64_t tid = pet.getTid();
    mPets.insert_or_assign(tid, std::move(pet));
    dispatchEvent(LocalEvent::UPDATE_NEW_PET);
}

const PetVo* PetInfoManager::getPetVoByTid(int64_t tid) const {
    auto it = mPets.find(tid);
    return it == mPets.end() ? nullptr : &it->second;
}

void PetInfoManager::setFightId(int64_t id) {
    mFightId = id;
    dispatchEvent(LocalEvent::UPDATE_FIGHT_PET);
}

void PetInfoManager::setBattleData(std::map<int, int64_t> battle) {
    mBattleData = std::move(battle);
    dispatchEvent(LocalEvent::UPDATE_BATTLE_ID);
}

const PetVo* PetInfoManager::getPetVoById(int64_t id) const {
    // The map is keyed by template id, so an instance id needs a walk through the pets.
    for (const auto& [tid, pet] : mPets) {
        if (pet.getId() == id) {
            return &pet;
        }
    }
    return nullptr;
}

void PetInfoManager::setPetHp(int64_t id, int64_t hp, int64_t reliveTime) {
    for (auto& [tid, pet] : mPets) {
        if (pet.getId() == id) {
            pet.setHp(hp);
            pet.setReliveTime(reliveTime);
        }
    }
    // Sent even when no owned pet has the id.
    dispatchEvent(LocalEvent::PET_HP_CHANGE, id);
}

std::optional<int> PetInfoManager::getAptiLv(int64_t value) {
    if (!mAptiRead) {
        // A flag rather than an empty list marks the read, so a table without rows is not read
        // again.
        mAptiRead = true;
        ConfigManager::forEachRow("apti_lv_cfg", [this](const ConfigManager::RowKey& key, const cfg::View& row) {
            if (auto level = key.asNumber()) {
                mAptiLevels.emplace_back(static_cast<int>(*level), row.getInt("maxVal"));
            }
        });
        std::sort(mAptiLevels.begin(), mAptiLevels.end());
    }
    // With bounds 10 for level 1 and 20 for level 2, a value of 10 gives 1, 11 gives 2 and 21
    // gives none.
    for (const auto& [level, maxVal] : mAptiLevels) {
        if (value <= maxVal) {
            return level;
        }
    }
    return std::nullopt;
}
