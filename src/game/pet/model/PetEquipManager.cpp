#include "game/pet/model/PetEquipManager.h"

#include <algorithm>

#include "game/props/model/vo/PropsVo.h"

void PetEquipManager::setBagList(List list) {
    // A null entry would reach every reader of the list.
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    mBagList = std::move(list);
    dispatchEvent(LocalEvent::UPDATE_BAG);
}
