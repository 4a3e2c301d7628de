#include "game/boss/view/View3DSingleBossModelComponent.h"

#include "engine/ui/View3D.h"
#include "engine/ui/Widget.h"

namespace {
constexpr const char* kArrowNode = "arrow";
}

void View3DSingleBossModelComponent::deactive() {
    for (auto& [index, plate] : mPlates) {
        if (plate) {
            plate->removeFromParent();
        }
    }
    mPlates.clear();
    mSlots.clear();
    mSelect.reset();
    mOpenEffect.reset();
    View3DBaseComponent::deactive();
}

void View3DSingleBossModelComponent::updateSigleModel(int index, const BossBaseVo* bossVo,
                                                      const std::string& actionName) {
    if (!isActived()) {
        return;
    }
    if (bossVo == nullptr) {
        mSlots.erase(index);
        return;
    }
    mSlots[index] = {bossVo, actionName};
}

void View3DSingleBossModelComponent::setSelect(int index) {
    if (isActived()) {
        mSelect = index;
    }
}

void View3DSingleBossModelComponent::playOpenEffect(int index) {
    if (isActived()) {
        mOpenEffect = index;
    }
}

void View3DSingleBossModelComponent::addBossItem(const NamePlateRecord& record) {
    if (!isActived() || !record.uiItem) {
        return;
    }
    auto& slot = mPlates[record.index];
    if (slot && slot != record.uiItem) {
        slot->removeFromParent();
    }
    slot = record.uiItem;
    if (mView3D && slot->getParent() != mView3D.get()) {
        slot->removeFromParent();
        mView3D->addChild(slot);
    }
}

std::optional<engine::Vector2> View3DSingleBossModelComponent::getBossItemScreenPosition(int index) const {
    if (!isActived()) {
        return std::nullopt;
    }
    auto it = mPlates.find(index);
    if (it == mPlates.end() || !it->second) {
        return std::nullopt;
    }
    engine::Widget::Ptr arrow = it->second->seekByName(kArrowNode);
    return (arrow ? arrow : it->second)->getScreenPosition();
}
