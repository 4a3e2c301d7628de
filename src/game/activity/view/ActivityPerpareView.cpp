/*
 * Drives the preview icon of one limited activity. setData() chooses by the activity's state:
 * before the start it works out the seconds left and starts a one-second timer, while the activity
 * runs it shows a fixed text, and otherwise it closes the view. The timer closes the view when the
 * time is up. A tap reads the state again instead of relying on what setData() saw.
 */
#include "game/activity/view/ActivityPerpareView.h"

#include <charconv>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/activity/LimitActivityController.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/LimitActivityManager.h"
#include "game/message/Message.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"

namespace {
using State = ActivityConst::LimitActivityState;
using Btn = ActivityConst::LimitBtnType;

// Digits only, nothing before or after them.
std::optional<int64_t> readNumber(std::string_view text) {
    // from_chars accepts a leading minus, hence the check of the first character, and it stops
    // quietly at the first non-digit, hence the check that it reached the end: "30x" is refused.
    // The empty test comes first so that front() has a character to read.
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || at != end || text.front() == '-') {
        return std::nullopt;
    }
    return value;
}
} // namespace

// "19:30-20:00" is cut at the first dash to "19:30", which gives 19 * 3600 + 30 * 60 = 70200.
std::optional<int64_t> ActivityPerpareView::startOfDay(std::string_view showTime) {
    const size_t dash = showTime.find('-');
    if (dash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view start = showTime.substr(0, dash);
    const size_t colon = start.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const auto hour = readNumber(start.substr(0, colon));
    const auto minute = readNumber(start.substr(colon + 1));
    if (!hour || !minute) {
        return std::nullopt;
    }
    return *hour * 3600 + *minute * 60;
}

// 270 seconds read "00:04:30" and give "04:30". A text without a colon is returned whole.
std::string ActivityPerpareView::leftText(int64_t seconds) {
    // "hh:mm:ss": the last two fields.
    const std::string full = TimeUtil::secondNormalTime(seconds);
    const size_t first = full.find(':');
    return first == std::string::npos ? full : full.substr(first + 1);
}

void ActivityPerpareView::configUI() { mLabel = getWidget<engine::RichLabel>("rlblTime"); }

void ActivityPerpareView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&ActivityPerpareView::onIconClick>(getWidget("imgIcon"), engine::WidgetEvents::Clicked);
}

bool ActivityPerpareView::deactive() {
    stopCountdown();
    return View::deactive();
}

void ActivityPerpareView::stopCountdown() {
    if (mTimer != 0) {
        killTimer(mTimer);
        mTimer = 0;
    }
}

void ActivityPerpareView::setData(int64_t id) {
    mId = id;
    // Stopped before any branch, since only the not-started one sets a new timer; an old one would
    // go on ticking over the running text.
    stopCountdown();
    auto& limits = app().modules().get<LimitActivityManager>();
    const LimitBaseVo* base = limits.getBaseVoById(id);
    if (!base) {
        log_warn("preview icon: no limited activity ", id);
        close();
        return;
    }
    getWidget<engine::Picture>("imgIcon")->loadTexture(
        URLManager::getLimitActivityIconURLByID(std::to_string(base->getIcon())));
    const State state = limits.getStateById(id);
    if (state == State::NotStar) {
        const auto start = startOfDay(base->getShowTime());
        if (!start) {
            log_warn("preview icon: limited activity ", id, " has no start in its show time \"",
                     base->getShowTime(), "\"");
            close();
            return;
        }
        // The same clock the model reads the start times in.
        const auto now = TimeUtil::timeConversion(app().gameManager().getClientTime(), TimeUtil::Zone::Device);
        // With a start at 19:30 (70200) and a clock of 19:25:30 (69930), 270 seconds are left. If
        // the start has already passed, the value is 0 or less and the first tick closes the view.
        mLeft = *start - (now.hour * 3600 + now.minute * 60 + now.second);
        showLeft(kStartsInText);
        mTimer = setTimer(1, [this] { onTick(); });
    } else if (state == State::Star) {
        mLabel->setText(Color::getColorHtml(kColour, LanguageUtil::getLanguage(kRunningText)));
    } else {
        close();
    }
}

void ActivityPerpareView::showLeft(int64_t textId) {
    mLabel->setText(Color::getColorHtml(kColour, leftText(mLeft)) + LanguageUtil::getLanguage(textId));
}

void ActivityPerpareView::onTick() {
    if (--mLeft <= 0) {
        stopCountdown();
        close();
        return;
    }
    // Ticks use another language text than the first display in setData().
    showLeft(kStartsInTickText);
}

void ActivityPerpareView::onIconClick() {
    auto& m = app().modules();
    auto& limits = m.get<LimitActivityManager>();
    const State state = limits.getStateById(mId);
    if (state == State::NotStar) {
        m.get<Message>().show(LanguageUtil::getLanguage(LimitActivityController::kNoPrepareSceneText));
        return;
    }
    const LimitBaseVo* base = limits.getBaseVoById(mId);
    if (state != State::Star || !base) {
        return;
    }
    const cfg::View fun = base->getBtnFun();
    // The fields of the button function count from 1: the first is the type and the rest are its
    // arguments. An empty function gives type 0.
    const int64_t type = fun && fun.size() >= 1 ? fun.getInt(1) : 0;
    if (type == int64_t(Btn::Window) && fun.size() >= 2) {
        m.get<OpenLinkUtil>().open(fun.getInt(2));
    } else if (type == int64_t(Btn::CampScene)) {
        const int64_t camp = m.get<RoleManager>().getRoleVo().getCampId();
        // The scene of faction n stands in field n + 1, after the type. Faction 1 reads field 2,
        // and faction 3 needs at least four fields. A faction below 1 would read the type itself
        // as a scene.
        if (camp < 1 || size_t(camp + 1) > fun.size()) {
            log_warn("preview icon: limited activity ", mId, " has no scene for faction ", camp);
            return;
        }
        m.get<LimitActivityController>().goToScene(fun.getInt(camp + 1), true);
    }
}
