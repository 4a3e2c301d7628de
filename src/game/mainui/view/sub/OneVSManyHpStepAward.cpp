#include "game/mainui/view/sub/OneVSManyHpStepAward.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"
#include "game/effect/UIEffectManager.h"
#include "game/oneVsMany/model/OneVsManyManager.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {
constexpr int64_t kAwardEffect = 5113;
constexpr double kIconRise = 39;
constexpr const char* kIconPicture = "common2.Icon_92.png";

OneVsManyManager* manager() { return AppContext::current().modules().find<OneVsManyManager>(); }
} // namespace

// Its listener goes with it (the owner's lifetime); the widgets are taken down without the
// services, which may already be gone when a head is destroyed at the end of the run.
OneVSManyHpStepAward::~OneVSManyHpStepAward() {
    mTaps.clear();
    for (auto& [step, effect] : mAwardEffectList) {
        effect->removeFromParent();
    }
    for (auto& [step, icon] : mImageList) {
        icon->removeFromParent();
    }
}

void OneVSManyHpStepAward::active(const std::shared_ptr<engine::Widget>& parent, const std::shared_ptr<LivethingVo>& vo,
                                  const std::shared_ptr<engine::Widget>& fixWidget, double hpBarWidth) {
    mIsActived = true;
    mParent = parent;
    mVo = vo;
    mFixWidget = fixWidget;
    mHpBarWidth = hpBarWidth;
    if (OneVsManyManager* m = manager()) {
        m->addEventListener<&OneVSManyHpStepAward::onAwardStateChangeHandler>(
            OneVsManyManager::LocalEvent::HP_STEP_AWARD_STATE_CHANGE, this);
    }
    mWaitFlyAwardList.clear();
    onAwardStateChangeHandler({});
}

void OneVSManyHpStepAward::deactive() {
    if (OneVsManyManager* m = manager()) {
        m->removeEventListener<&OneVSManyHpStepAward::onAwardStateChangeHandler>(
            OneVsManyManager::LocalEvent::HP_STEP_AWARD_STATE_CHANGE, this);
    }
    stopFly();
    clearMarks(nullptr);
    mIsActived = false;
}

void OneVSManyHpStepAward::clearMarks(const std::vector<int64_t>* list) {
    UIEffectManager* effects = AppContext::current().modules().find<UIEffectManager>();
    const int64_t dropped = list && manager() ? manager()->getDropNum() : 0;
    for (auto& [step, effect] : mAwardEffectList) {
        if (list && step == dropped && dropped > 0) {
            flyAwardList(*list, effect->getScreenPosition());
        }
        if (effects) {
            effects->dispose(effect);
        } else {
            effect->removeFromParent();
        }
    }
    mTaps.clear();
    for (auto& [step, icon] : mImageList) {
        icon->disconnectAll();
        icon->removeFromParent();
    }
    mAwardEffectList.clear();
    mImageList.clear();
}

void OneVSManyHpStepAward::onAwardStateChangeHandler(const std::vector<int64_t>& list) {
    OneVsManyManager* m = manager();
    auto parent = mParent.lock();
    auto fix = mFixWidget.lock();
    clearMarks(&list);
    if (!m || !parent || !fix) {
        return;
    }
    const int64_t dropped = m->getDropNum();
    const int64_t last = m->getMaxHpStepAwardCount();
    UIEffectManager& effects = AppContext::current().modules().get<UIEffectManager>();
    for (int64_t s = dropped + 1; s <= last; ++s) {
        const auto rows = m->getHpStepAward(s);
        if (rows.empty()) {
            continue;
        }
        const auto row = rows.front();
        const double x = mHpBarWidth * static_cast<double>(row.hp) / 100;
        const double y = fix->getPositionY();
        const std::string name = "HpStepAward" + std::to_string(s);
        auto icon = std::dynamic_pointer_cast<engine::Picture>(parent->getChildByName(name));
        if (!icon) {
            icon = engine::Picture::create(name);
            parent->addChild(icon);
        }
        icon->setAnchorPoint({0.5, 0});
        icon->setAlignment(engine::Widget::HAlign::Left, engine::Widget::VAlign::Top);
        icon->loadTexture(kIconPicture);
        icon->sizeToImage();
        icon->setPosition(x, y - kIconRise);
        icon->setOrder(999);
        icon->setTouchEnabled(true);
        icon->setSwallowTouches(true);
        std::weak_ptr<engine::Widget> weak = icon;
        mTaps[s] = icon->connect(engine::WidgetEvents::Clicked, [this, row, weak](const engine::WidgetEvent&) {
            if (auto i = weak.lock()) {
                onClickAwardHandler(row.hp, row.award, i);
            }
        });
        engine::Widget::Ptr effect = effects.play(kAwardEffect, icon);
        if (effect) {
            effect->setAnchorPoint({0.5, 1});
            effect->setAlignment(engine::Widget::HAlign::Center, engine::Widget::VAlign::Bottom);
            effect->setPosition(1, -22);
            effect->setTouchEnabled(false);
            mAwardEffectList[s] = effect;
        }
        mImageList[s] = icon;
    }
}

void OneVSManyHpStepAward::onClickAwardHandler(int64_t hp, int64_t award, const std::shared_ptr<engine::Widget>& icon) {
    TipsHelper::showTips(TipsConst::TipsType::OneVsManyHpAwardBox, icon, TipsConst::OneVsManyHpAwardData{hp, award});
}
