#include "game/message/Message.h"

#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/ui/UI.h"
#include "core/utils/LogUtil.h"
#include "game/event/Event.h"
#include "game/message/view/MessageView.h"

Message::Message(AppContext& ctx) : mCtx(ctx) {}

Message::~Message() {
    if (MessageView* v = view()) {
        v->removeEventListener<&Message::onViewClose>(Event::UI_CLOSE, this);
    }
}

void Message::show(const std::string& text, std::optional<std::string> colour, bool check) {
    if (text.empty()) {
        log_error("===>请不要show空Message<===");
        return;
    }
    Game& game = mCtx.game();
    const int64_t now = game.getTimer();
    if (check) {
        for (auto it = mCheckList.end(); it != mCheckList.begin();) {
            --it;
            if (now < it->time + 500) {
                if (it->str == text) {
                    return;
                }
            } else {
                it = mCheckList.erase(it);
            }
        }
    }
    if (!hasView()) {
        initMessageView();
    }
    mReadyList.push_back(Toast{text, colour ? std::move(*colour) : std::string(COLOR_TYPE_1)});
    if (mReadyList.size() > MAX_READY_NUM) {
        mReadyList.pop_front();
    }
    mCheckList.push_back(Recent{text, now});
    if (!mMessageTimerID) {
        mMessageTimerID = TimerHandle(game.timer(), game.timer().addTimer(0.4, &Message::releaseStep, this));
        releaseStep();
    }
}

void Message::initMessageView() {
    mView = mCtx.game().ui().open<MessageView>();
    mViewToken = mView ? mView->lifetimeToken() : LifetimeToken();
    if (mView) {
        mView->addEventListener<&Message::onViewClose>(Event::UI_CLOSE, this);
    }
}

MessageView* Message::view() const { return mView && !mViewToken.expired() && !mView->isDestroyed() ? mView : nullptr; }

void Message::onViewClose(const ViewTargetRecord& record) {
    if (record.target == view()) {
        mView->removeEventListener<&Message::onViewClose>(Event::UI_CLOSE, this);
        mView = nullptr;
    }
}

void Message::releaseStep() {
    if (!hasView()) {
        mReadyList.clear();
    }
    if (mReadyList.empty()) {
        mMessageTimerID.reset();
        return;
    }
    Toast next = std::move(mReadyList.front());
    mReadyList.pop_front();
    mView->showMessage(next.str, next.color);
}
