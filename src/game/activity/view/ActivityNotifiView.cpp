#include "game/activity/view/ActivityNotifiView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/LimitActivityManager.h"
#include "game/oneVsMany/model/ThreeVsThreeManager.h"
#include "game/scene/URLManager.h"

namespace {
namespace L = ActivityConst::LimitActivityId;
namespace Sub = ActivityConst::LimitSubState;

AppContext& app() { return AppContext::current(); }
std::string lang(int64_t id) { return LanguageUtil::getLanguage(id); }

// The text by activity and stage; the others name themselves.
std::string contentOf(int64_t id, const LimitVo& vo) {
    const bool signedUp = vo.getInfo() == 1;
    const int64_t sub = vo.getSubState();
    if (id == L::OneVsN) {
        if (sub == Sub::SignUp) {
            return lang(10354);
        }
        if (sub == Sub::JingCai) {
            return lang(signedUp ? 10355 : 10362);
        }
        return lang(10351);
    }
    if (id == L::ThreeVsThree) {
        return lang(sub == Sub::SignUp ? 10712 : sub == Sub::JingCai ? 10713 : 10714);
    }
    return std::string(vo.getName()) + lang(202077);
}
} // namespace

void ActivityNotifiView::configUI() {
    mContent = getWidget<engine::RichLabel>("rlblContent");
    mOk = getWidget<engine::Button>("btnOk");
    mCancel = getWidget<engine::Button>("btnCancel");
}

void ActivityNotifiView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&ActivityNotifiView::onOkClick>(mOk, engine::WidgetEvents::Clicked);
    bindEvent<&ActivityNotifiView::onCancelClick>(mCancel, engine::WidgetEvents::Clicked);
}

void ActivityNotifiView::active(const ViewArgs& args) { View::active(args); }

bool ActivityNotifiView::deactive() {
    stopCountdown();
    return View::deactive();
}

void ActivityNotifiView::setData(int64_t id) {
    mId = id;
    const LimitVo* vo = app().modules().get<LimitActivityManager>().getVoById(id);
    if (!vo) {
        return;
    }
    const std::string icon = std::to_string(vo->getIcon());
    getWidget<engine::Picture>("imgIcon")->loadTexture(URLManager::getLimitActivityIconURLByID(icon));
    getWidget<engine::Picture>("imgName")->loadTexture(URLManager::getLimitActivityNameURLByID(icon));
    mContent->setText(contentOf(id, *vo));
    const bool contestFight = (id == L::OneVsN || id == L::ThreeVsThree) && vo->getSubState() == Sub::Fight;
    mOkText = lang(contestFight ? 10731 : 244);
    mCancel->setTitleText(lang(contestFight ? 10732 : 245));
    stopCountdown();
    mLeft = kCountdown;
    showOkLabel();
    mTimer = setTimer(1, [this] { onTick(); });
}

void ActivityNotifiView::showOkLabel() { mOk->setTitleText(mOkText + "(" + std::to_string(mLeft) + ")"); }

void ActivityNotifiView::stopCountdown() {
    if (mTimer != 0) {
        killTimer(mTimer);
        mTimer = 0;
    }
}

void ActivityNotifiView::onTick() {
    if (--mLeft <= 0) {
        onOkClick();
        return;
    }
    showOkLabel();
}

void ActivityNotifiView::onOkClick() {
    stopCountdown();
    if (mOnConfirm) {
        mOnConfirm(mId);
    }
    close();
}

void ActivityNotifiView::onCancelClick() {
    stopCountdown();
    if (mId == L::ThreeVsThree) {
        app().modules().get<ThreeVsThreeManager>().setCanEnterBattleScene(false);
    }
    close();
}
