/*
 * Runs the screen where an account name is typed and handed on to the login flow. Each activation
 * fills the field from user storage and writes the version lines; the login click stores the typed
 * name in LoginManager, closes the screen and sends the event for the entry screen. A panel slides
 * in and out by one flag, which the arrow toggles and a click on the background or leaving the
 * screen clears. The flag, the panel's place and the arrow's direction have to change together, so
 * later changes go through setServerListShow.
 */
#include "game/login/view/LoginIntranetView.h"

#include <optional>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/common/UserStorage.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "core/utils/PlatformUtil.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "game/login/LoginEvents.h"
#include "game/login/model/LoginManager.h"
#include "game/login/view/LoginVersionText.h"
#include "game/scene/URLManager.h"

void LoginIntranetView::configUI() {
    View::configUI();
    mImgBg = getWidget<engine::Picture>("imgBg");
    mImgBg->setParam("scale_disabled", int64_t(1));
    mImgBg->loadTexture(URLManager::getSceneLoadingURL("loading"));
    mEditBoxAccount = getWidget<engine::EditBox>("editBoxAccount");
    mBtnArrow = getWidget("btnArrow");
    mBtnArrow->setParam("scale_disabled", int64_t(1));
    mBtnLogin = getWidget("btnLogin");
    mImgLvBg = getWidget("imgLvBg");
    mLvServer = getWidget<engine::ListView>("lvServer");
    mLabDeviceId = getWidget<engine::Label>("labDeviceId");
    mResVersion = getWidget<engine::Label>("resVersion");
    mEnginVersion = getWidget<engine::Label>("enginVersion");
    mPackTime = getWidget<engine::Label>("packTime");
    // In, without a tween.
    mIsShowList = false;
    // Parks the panel one full height above its open place, at y 0: with a height of 200 it waits
    // at -200. This, the flag and the flipped arrow must agree from the start, because
    // setServerListShow does nothing when the flag already has the wanted value.
    mImgLvBg->setPosition({mImgLvBg->getPositionX(), -mImgLvBg->getSize().height});
    mBtnArrow->setScaleY(-1);
    mLabDeviceId->setText("设备ID: " + PlatformUtil::getDeviceID());
}

void LoginIntranetView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&LoginIntranetView::onClickLoginBtnHandler>(mBtnLogin, engine::WidgetEvents::Clicked);
    bindEvent<&LoginIntranetView::onClickServerLabHandler>(mBtnArrow, engine::WidgetEvents::Clicked);
    bindEvent<&LoginIntranetView::onClickBgHandler>(mImgBg, engine::WidgetEvents::Clicked);
}

void LoginIntranetView::unbindAllEvents() { View::unbindAllEvents(); }

void LoginIntranetView::active(const ViewArgs& args) {
    View::active(args);
    setData();
}

// The base result is kept and returned unchanged. Clearing the flag here makes the next opening
// start with the panel in; if it is in already, the call has no effect.
bool LoginIntranetView::deactive() {
    const bool was = View::deactive();
    setServerListShow(false);
    return was;
}

void LoginIntranetView::setData() {
    // A missing account leaves the field empty. The value is read again on each activation, so
    // text typed earlier but not stored is replaced.
    const std::optional<std::string> account = AppContext::current().game().userStorage().getValueStr("account");
    mEditBoxAccount->setText(account.value_or(""));
    setVersionAndPackTime();
}

void LoginIntranetView::onClickServerLabHandler() { setServerListShow(!mIsShowList); }

void LoginIntranetView::onClickBgHandler() { setServerListShow(false); }

// Moves the panel to the asked state, and returns at once when it is there or on its way there.
void LoginIntranetView::setServerListShow(bool show) {
    if (show == mIsShowList) {
        return;
    }
    mIsShowList = show;
    // A click during a running slide would otherwise leave two tweens pulling the same y in
    // opposite directions.
    TweenLite::killTweenOf(mImgLvBg);
    TweenOptions to;
    to.y = show ? 0.0 : -mImgLvBg->getSize().height;
    TweenLite::to(mImgLvBg, kListTweenTime, to);
    mBtnArrow->setScaleY(show ? 1 : -1);
    // Runs on opening as well as on closing, so rows added to the list do not outlive a toggle.
    mLvServer->removeAllItems();
}

void LoginIntranetView::onClickLoginBtnHandler() {
    const std::string name = mEditBoxAccount->getText();
    // Only a text of zero length is refused, and the screen then stays open for another try.
    if (name.empty()) {
        log_error("用户名不能为空");
        return;
    }
    AppContext& ctx = AppContext::current();
    // The name is stored before the event goes out, so whoever handles the event finds it set.
    // After close() only the local context is used, no member of the view.
    ctx.modules().get<LoginManager>().setUserName(name);
    close();
    ctx.globalEvents().dispatchEvent(Event::OPEN_LOGIN_DETAIL_VIEW);
}

void LoginIntranetView::setVersionAndPackTime() {
    setResVersion(LoginVersionText::resVersion());
    setEngineVersion(LoginVersionText::engineVersion());
    setPackTime(LoginVersionText::packTime());
}

void LoginIntranetView::setResVersion(const std::string& version) { mResVersion->setText(version); }
void LoginIntranetView::setEngineVersion(const std::string& version) { mEnginVersion->setText(version); }
void LoginIntranetView::setPackTime(const std::string& time) { mPackTime->setText(time); }
