/*
 * Turns the server's offer status into a can-claim flag and carries that flag to the main menu. A
 * message is merged into the stored days and packages first, then the flag is worked out and set,
 * and the list event goes out last. The menu's red point also depends on the function's unlock, so
 * it is computed in one helper that both a flag change and an unlock check call.
 */
#include "game/activity/model/FirstRechargeManager.h"

#include <algorithm>

#include "ActivityProtocol.pb.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"

namespace {
bool isOfferDay(int64_t day) { return day >= 1 && day <= ActivityConst::FIRST_RECHARGE_MAX_DAY; }
} // namespace

void FirstRechargeManager::parseFirstRechargeStatus(const ActivityProtocol::SC_FIRST_RECHARGE_STATUS& msg) {
    mHasRecMsg = true;
    for (int32_t day : msg.got_days()) {
        if (isOfferDay(day)) {
            mGotDays.insert(day);
        } else {
            log_warn("first recharge: claimed day ", day, " is not an offer day");
        }
    }
    mStatus = static_cast<ActivityConst::AwardStatus>(msg.status());
    mToday = std::clamp<int64_t>(msg.today(), 0, ActivityConst::FIRST_RECHARGE_MAX_DAY);
    // Needs the claimed days merged above. With offer day 3 and days 1 and 3 claimed, day 2 makes
    // it true; with offer day 0 the loop does not run and it stays false.
    bool canGet = false;
    for (int64_t day = 1; day <= mToday; ++day) {
        canGet = canGet || mGotDays.count(day) == 0;
    }
    // A message without a valid package leaves the map empty, so the next one gets another try.
    // Within one message a repeated day replaces the earlier package.
    if (mAwards.empty()) {
        for (const auto& record : msg.award_list()) {
            if (!isOfferDay(record.day())) {
                log_warn("first recharge: package of day ", record.day(), " is not an offer day");
                continue;
            }
            auto vo = std::make_unique<FirstRechargeBaseVo>();
            vo->parseMsgData(record);
            mAwards[record.day()] = std::move(vo);
        }
    }
    setIsHasCanGet(canGet);
    dispatchEvent(LocalEvent::UPDATE_AWARD_LIST);
}

const FirstRechargeBaseVo* FirstRechargeManager::getAwardByDay(int64_t day) const {
    auto it = mAwards.find(day);
    if (it == mAwards.end()) {
        log_error("找不到第", day, "天的奖励，请联系后端小哥");
        return nullptr;
    }
    return it->second.get();
}

void FirstRechargeManager::setIsHasCanGet(bool canGet) {
    // An unchanged flag also skips the menu, so an unlock alone reaches the red point only through
    // onCheckOpenHandler.
    if (mHasCanGet == canGet) {
        return;
    }
    mHasCanGet = canGet;
    dispatchEvent(LocalEvent::UPDATE_AWARD_STATUS, canGet);
    setMenuRedPoint();
}

void FirstRechargeManager::onCheckOpenHandler() { setMenuRedPoint(); }

void FirstRechargeManager::setMenuRedPoint() {
    auto& m = ctx().modules();
    const bool open = m.get<ModuleOpenManager>().getIsModuleOpenByTid(ModuleOpenConst::FunctionId::FirstRecharge);
    m.get<MainMenuManager>().setMainMenuRedPointState(ModuleOpenConst::FunctionId::FirstRecharge, mHasCanGet && open);
}

void FirstRechargeManager::setShowMainIconEffect(bool show) {
    // An empty optional differs from both values, so a first `false` is sent as well.
    if (mShowIconEffect != show) {
        mShowIconEffect = show;
        dispatchEvent(LocalEvent::ICON_EFFECT_CHANGE);
    }
}

void FirstRechargeManager::resetData() {
    mStatus = ActivityConst::AwardStatus::NotEnable;
    mToday = 0;
    mGotDays.clear();
    // Emptying the packages lets the next status message fill them again.
    mAwards.clear();
    mHasCanGet = false;
    mHasRecMsg = false;
}
