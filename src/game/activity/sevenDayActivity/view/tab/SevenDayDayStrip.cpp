/*
 * Clones one template into a strip of day buttons and restyles them as the shown day changes, and
 * also orders a day's tasks, converts their rewards and sets the look of a task button. Each
 * button carries its own day number as a parameter; bind, select and updateRedPoints read it back
 * from there, so build has to run before them, and without it they loop over no buttons. What
 * counts as open comes from the manager's current day on every select call and is not remembered.
 */
#include "game/activity/sevenDayActivity/view/tab/SevenDayDayStrip.h"

#include "core/common/AppContext.h"
#include "core/framework/View.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "game/activity/sevenDayActivity/model/SevenDayActivityConst.h"
#include "game/activity/sevenDayActivity/model/SevenDayActivityManager.h"
#include "game/common/ThingTipIcon.h"
#include "game/message/Message.h"

namespace {
constexpr const char* kDayParam = "day";
constexpr int64_t kGoText = 201034;
constexpr int64_t kClaimText = 201026;

// The label is optional: a button without lblName simply keeps the texture it was given.
void styleLabel(engine::Button& button, const char* colour, const char* style) {
    if (auto label = button.seek<engine::Label>("lblName")) {
        Color::setLabelColor(*label, colour);
        label->setParam("textStyle", std::string(style));
    }
}
} // namespace

void SevenDayDayStrip::build(const engine::Widget::Ptr& templateButton, const std::shared_ptr<engine::ListView>& list) {
    templateButton->setVisible(false);
    mButtons.clear();
    for (int day = 1; day <= kDays; ++day) {
        auto button = std::dynamic_pointer_cast<engine::Button>(templateButton->clone());
        GAME_ASSERT(button != nullptr, "the day template is not a button");
        button->setParam(kDayParam, static_cast<int64_t>(day));
        // The template was hidden above, so each copy is shown explicitly instead of relying on
        // the visibility it was cloned with.
        button->setVisible(true);
        if (auto label = button->seek<engine::Label>("lblName")) {
            label->setText(LanguageUtil::getLanguage(kDayText, day));
        }
        list->pushBackItem(button);
        mButtons.push_back(button);
    }
    updateRedPoints();
}

void SevenDayDayStrip::bind(View& view, std::function<void(int64_t day)> onDay) {
    for (const auto& button : mButtons) {
        const int64_t day = button->getParamInt(kDayParam);
        // The handler and the day are captured by value, so the binding needs neither the loop
        // variable nor the strip's list.
        view.bindEvent(button, engine::WidgetEvents::Clicked, [onDay, day](const engine::WidgetEvent&) { onDay(day); });
    }
}

// With the event on day 3, select(5) shows the toast and returns before any button is touched, so
// the earlier looks stay. select(nullopt) shows day 3, and select(2) marks 2 as selected, leaves 1
// and 3 open and locks 4 to 7.
std::optional<int64_t> SevenDayDayStrip::select(std::optional<int64_t> day) {
    const int64_t now = service<SevenDayActivityManager>().getNowDay();
    const int64_t shown = day.value_or(now);
    if (shown > now) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kNotBegunText, shown));
        return std::nullopt;
    }
    for (const auto& button : mButtons) {
        const int64_t i = button->getParamInt(kDayParam);
        const bool open = i <= now;
        const bool selected = open && i == shown;
        if (!open) {
            button->loadTextures("sevenDayActivity.btn3.png");
            styleLabel(*button, "#989898", "t3");
        } else if (selected) {
            button->loadTextures("sevenDayActivity.btn1.png");
            styleLabel(*button, "#581a09", "t4");
        } else {
            button->loadTextures("sevenDayActivity.btn2.png");
            styleLabel(*button, "#2f3d62", "t4");
        }
        if (auto mark = button->seekByName("imgSelected")) {
            mark->setVisible(selected);
        }
    }
    return shown;
}

void SevenDayDayStrip::updateRedPoints() {
    for (const auto& button : mButtons) {
        if (service<SevenDayActivityManager>().getSevenDayTaskRedStateByDay(button->getParamInt(kDayParam))) {
            const auto size = button->getSize();
            // The offset is taken from the button's half size: a 120 by 80 button gives (111, 27).
            ThingTipIcon::show(button, size.width / 2 + 51, size.height / 2 - 13);
        } else {
            ThingTipIcon::hide(button);
        }
    }
}

std::vector<SevenDayTaskRecord> orderTasksForGrid(const std::vector<SevenDayTaskRecord>& tasks) {
    namespace Get = SevenDayActivityConst::GiftGetState;
    std::vector<SevenDayTaskRecord> out;
    // One pass is made per state, which keeps list order inside each part. Tasks A notGet, B
    // canGet, C get, D canGet come out as B, D, A, C.
    for (int state : {Get::canGet, Get::notGet, Get::get}) {
        for (const SevenDayTaskRecord& task : tasks) {
            if (task.state == state) {
                out.push_back(task);
            }
        }
    }
    return out;
}

std::vector<RewardItem> taskRewards(const SevenDayTaskRecord& task) {
    std::vector<RewardItem> out;
    out.reserve(task.awards.size());
    for (const SevenDayKv& kv : task.awards) {
        out.push_back({kv.key, kv.value});
    }
    return out;
}

// Both cases set the texture, text, colour and style, so a button switched from one look to the
// other keeps nothing of the previous one.
void setGoLook(engine::Button& button, bool go) {
    button.loadTextures(go ? "component2.Btn_9.png" : "component2.Btn_10.png");
    if (auto label = button.seek<engine::Label>("lblBtn")) {
        label->setText(LanguageUtil::getLanguage(go ? kGoText : kClaimText));
        Color::setLabelColor(*label, go ? "#f4e2b3" : "#412500");
        label->setParam("textStyle", std::string(go ? "t3" : "t4"));
    }
}
