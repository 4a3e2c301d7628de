/*
 * Turns texts, item gains and attribute gains into messages on screen. A text passes through show,
 * which filters repeats, secures the window and queues a toast; releaseStep then hands the queue
 * to the window one per tick, and the timer stops on the first tick that finds it empty. Item
 * gains are written as markup and take the same path, while attribute gains go straight to their
 * own view.
 */
#include "game/message/Message.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"
#include "core/common/Timer.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "core/utils/NumberText.h"
#include "game/message/view/AttFlyUpView.h"
#include "game/message/view/MessageView.h"
#include "game/props/PropsConst.h"
#include "game/props/model/PropsManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"

namespace {

// Language ids of the fixed texts in an item-gain line: its opening and the labels of the two
// bonus sources.
constexpr int64_t kPropsGainText = 202104;
constexpr int64_t kKnighthoodText = 82022;
constexpr int64_t kBuffText = 82023;
constexpr double kPropsIconSize = 35;

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// "#" and six hexadecimal digits: anything else would break out of the toast's markup.
bool isColourText(std::string_view c) {
    return c.size() == 7 && c[0] == '#' && std::all_of(c.begin() + 1, c.end(), isHexDigit);
}

} // namespace

Message::Message(AppContext& ctx) : Controller(ctx) {}

Message::~Message() { forgetView(); }

void Message::show(const std::string& text, std::optional<std::string> colour, bool check) {
    if (text.empty()) {
        log_error("===>请不要show空Message<===");
        return;
    }
    Game& game = ctx().game();
    const int64_t now = game.getTimer();
    // Texts are recorded in time order; the ones past the window go on every show, whatever
    // the flag, so that the record stays small.
    while (!mCheckList.empty() && now >= mCheckList.front().time + kRepeatMs) {
        // A text recorded at 1000 ms still blocks at 1499 and is forgotten at 1500.
        mCheckList.pop_front();
    }
    // A refused text returns before it is recorded, so repeating it does not lengthen the block.
    if (check && std::any_of(mCheckList.begin(), mCheckList.end(), [&](const Recent& r) { return r.str == text; })) {
        return;
    }
    std::string colourText = COLOR_TYPE_1;
    if (colour) {
        if (isColourText(*colour)) {
            colourText = std::move(*colour);
        } else {
            log_warn("toast colour is not # and six hexadecimal digits, the default instead:", *colour);
        }
    }
    if (!hasView()) {
        initMessageView();
    }
    mReadyList.push_back(Toast{text, std::move(colourText)});
    // Each show adds one toast, so dropping one is enough to hold the limit: the 21st waiting
    // toast pushes out the oldest.
    if (mReadyList.size() > MAX_READY_NUM) {
        mReadyList.pop_front();
    }
    mCheckList.push_back(Recent{text, now});
    if (!mMessageTimerID) {
        Timer& timer = game.timer();
        // The timer is held before the first step runs, so that the step can stop it if no window
        // opened.
        mMessageTimerID = TimerHandle(timer, timer.addTimer(kReleaseSeconds, &Message::releaseStep, this));
        releaseStep();
    }
}

void Message::showPropsList(const std::vector<PropsGainRecord>& list) {
    ModulesDefine& modules = ctx().modules();
    PropsManager& props = modules.get<PropsManager>();
    const int sex = modules.get<RoleManager>().getRoleBaseVo().getSex();
    for (const PropsGainRecord& gain : list) {
        const PropsBaseVo* item = props.getPropsBaseVoByTid(gain.props_tid);
        GAME_ASSERT(item != nullptr, "showPropsList: item_data has no row " + numberToText(gain.props_tid));
        std::string text = LanguageUtil::getLanguage(kPropsGainText);
        text += HtmlUtil::imgSize(URLManager::getPropsIconURL(item->getIcon(sex)), kPropsIconSize, kPropsIconSize);
        text += HtmlUtil::color(item->getName(), Color::getPropsColorStr(gain.color));
        text += '*';
        text += numberToText(gain.num);
        for (const PropsGainRecord::Source& source : gain.source_list) {
            int64_t label = 0; // other kinds add nothing
            if (source.key == PropsConst::Addition::Knighthood) {
                label = kKnighthoodText;
            } else if (source.key == PropsConst::Addition::Buff) {
                label = kBuffText;
            }
            // A knighthood bonus of 10 adds a comma, its label and "10%" after the count; a bonus
            // of 0 or less adds nothing.
            if (source.value <= 0 || label == 0) {
                continue;
            }
            text += ',';
            text += LanguageUtil::getLanguage(label);
            text += numberToText(source.value);
            text += '%';
        }
        // The repeat check is off because two equal gains give the same text and the second would
        // be lost. The queue limit still holds: of 22 gains on an idle queue, the first is shown
        // at once and the last pushes out the second.
        show(text, std::nullopt, false);
    }
}

void Message::flyAttList(const std::vector<AttKeyValue>& list) {
    if (AttFlyUpView* view = ctx().game().ui().open<AttFlyUpView>()) {
        view->flyList(list);
    }
}

void Message::onGameRestartedHandler() { forgetView(); }

void Message::initMessageView() { keepView(ctx().game().ui().open<MessageView>()); }

void Message::keepView(MessageView* view) {
    // The previous window loses its listener before the new one is kept; a null view simply leaves
    // no window held.
    forgetView();
    mView.reset(view);
    if (view) {
        view->addEventListener<&Message::onViewClose>(Event::UI_CLOSE, this);
    }
}

MessageView* Message::view() const { return mView.get(); }

void Message::forgetView() {
    if (MessageView* v = view()) {
        // The listener goes while the window can still be reached, since it points to this object
        // and the destructor relies on this call too.
        v->removeEventListener<&Message::onViewClose>(Event::UI_CLOSE, this);
    }
    mView.reset();
}

void Message::onViewClose(const ViewTargetRecord& record) {
    if (record.target == view()) {
        forgetView();
    }
}

void Message::releaseStep() {
    if (!hasView()) {
        // Without a window the waiting toasts are dropped, and the empty queue then ends the step
        // before view() is dereferenced.
        mReadyList.clear();
    }
    if (mReadyList.empty()) {
        mMessageTimerID.reset();
        return;
    }
    Toast next = std::move(mReadyList.front());
    mReadyList.pop_front();
    view()->showMessage(next.str, next.color);
}
