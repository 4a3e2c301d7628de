#include "game/pet/model/PetInfoManager.h"

void PetInfoManager::addPetBaseVo(PetBaseVo::Data data) {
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
