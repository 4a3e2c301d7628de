/*
 * Asks the player to confirm or cancel going to a limited activity, and confirms by itself when
 * the time runs out. active() starts a one-second timer, and setData() fills pictures, text and
 * button labels from the activity's record. The confirm label joins mOkText with mLeft, so both
 * methods redraw it. Both buttons and deactive() stop the timer, and the last tick takes the same
 * path as a press of the confirm button.
 */
#include "game/activity/view/ActivityNotifiView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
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

std::string lang(int64_t id) { return LanguageUtil::getLanguage(id); }
} // namespace

// Only the two contests depend on the stage. OneVsN in JingCai gives 10355 when signed up and
// 10362 when not; in Fight a player who is not signed up gets 0, which setData() turns into an
// empty text.
int64_t ActivityNotifiView::contentTextId(int64_t id, int64_t subState, bool signedUp) {
    if (id == L::OneVsN) {
        switch (subState) {
        case Sub::SignUp:
            return 10354;
        case Sub::JingCai:
            return signedUp ? 10355 : 10362;
        case Sub::Fight:
            return signedUp ? 10351 : 0;
        default:
            return 0;
        }
    }
    if (id == L::ThreeVsThree) {
        switch (subState) {
        case Sub::SignUp:
            return 10712;
        case Sub::JingCai:
            return 10713;
        case Sub::Fight:
            return signedUp ? 10714 : 0;
        default:
            return 0;
        }
    }
    return kStartedText;
}

bool ActivityNotifiView::isFightMode(int64_t id, int64_t subState) {
    return (id == L::OneVsN || id == L::ThreeVsThree) && subState == Sub::Fight;
}

void ActivityNotifiView::configUI() {
    BaseViewT104::configUI();
    setTitle("tips");
    mContent = getWidget<engine::RichLabel>("rlblContent");
    mOk = getWidget<engine::Button>("btnSubmit");
    mOkLabel = getWidget<engine::RichLabel>("rlblSubmit");
    mCancel = getWidget<engine::Button>("btnCancel");
}

void ActivityNotifiView::bindAllEvents() {
    BaseViewT104::bindAllEvents();
    bindEvent<&ActivityNotifiView::onOkClick>(mOk, engine::WidgetEvents::Clicked);
    bindEvent<&ActivityNotifiView::onCancelClick>(mCancel, engine::WidgetEvents::Clicked);
}

void ActivityNotifiView::active(const ViewArgs& args) {
    BaseViewT104::active(args);
    getWidget("btnClose")->setVisible(false);
    // Stopped first because mTimer holds a single id: a second timer beside an old one would take
    // two off mLeft each second.
    stopCountdown();
    mLeft = kCountdown;
    showOkLabel();
    mTimer = setTimer(1, [this] { onTick(); });
}

bool ActivityNotifiView::deactive() {
    stopCountdown();
    return BaseViewT104::deactive();
}

// The id is stored before the lookup, so the buttons act on it even when no record is found and
// the window keeps its earlier content.
void ActivityNotifiView::setData(int64_t id) {
    mId = id;
    const LimitVo* vo = app().modules().get<LimitActivityManager>().getVoById(id);
    if (!vo) {
        return;
    }
    const std::string icon = std::to_string(vo->getIcon());
    getWidget<engine::Picture>("imgIcon")->loadTexture(URLManager::getLimitActivityIconURLByID(icon));
    const auto name = getWidget<engine::Picture>("imgName");
    name->loadTexture(URLManager::getLimitActivityNameURLByID(icon));
    name->sizeToImage();
    const int64_t text = contentTextId(id, vo->getSubState(), vo->getInfo() == 1);
    if (text == kStartedText) {
        mContent->setText(std::string(vo->getName()) + lang(text));
    } else {
        mContent->setText(text != 0 ? lang(text) : std::string());
    }
    const bool fight = isFightMode(id, vo->getSubState());
    mOkText = lang(fight ? 10731 : 244);
    mCancel->setTitleText(lang(fight ? 10732 : 245));
    showOkLabel();
}

void ActivityNotifiView::showOkLabel() {
    mOkLabel->setText(Color::getColorHtml(kSubmitColour, mOkText + "（" + std::to_string(mLeft) + "s）"));
}

// An id of 0 means no timer, so a repeated call does nothing, as when a button has stopped the
// timer before deactive() runs.
void ActivityNotifiView::stopCountdown() {
    if (mTimer != 0) {
        killTimer(mTimer);
        mTimer = 0;
    }
}

// From 10, nine ticks show 9 down to 1 and the tenth confirms, so 0 is not shown.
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

// Refusing the 3v3 contest also withdraws the permission to enter its battle scene; other
// activities just close.
void ActivityNotifiView::onCancelClick() {
    stopCountdown();
    if (mId == L::ThreeVsThree) {
        app().modules().get<ThreeVsThreeManager>().setCanEnterBattleScene(false);
    }
    close();
}
