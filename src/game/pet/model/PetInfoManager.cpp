#include "game/pet/model/PetInfoManager.h"

void PetInfoManager::addPetBaseVo(PetBaseVo::Data data) {
    const int64_t tid = data.tid;
    mTemplates.insert_or_assign(tid, PetBaseVo(std::move(data)));
}

const PetBaseVo* PetInfoManager::getPetBaseVoByTid(int64_t tid) const {
    auto it = mTemplates.find(tid);
    return it == mTemplates.end() ? nullptr : &it->second;
}
