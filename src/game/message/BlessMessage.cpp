/*
 * Queues blessings and lets FlyTextRelease play them: show secures the window, queues the record
 * and starts the release, which calls back into showNext.
 */
#include "game/message/BlessMessage.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "game/message/view/BlessMessageView.h"

void BlessMessage::show(std::optional<BlessRecord> record, std::optional<bool>) {
    if (!record) {
        return;
    }
    mRelease.ensureView();
    mReadyList.push_back(std::move(*record));
    mRelease.ensureRelease();
}

// Three blessings shown together on an idle queue appear at 0, 0.4 and 0.8 seconds; the tick at
// 1.2 finds nothing and stops the timer.
BlessMessage::BlessMessage(AppContext& ctx)
    : Controller(ctx),
      mRelease(ctx, FlyTextRelease::Policy{0.4, true, false},
               FlyTextRelease::Hooks{[this]() -> View* { return this->ctx().game().ui().open<BlessMessageView>(); },
                                     [this] { return !mReadyList.empty(); }, [this] { mReadyList.clear(); },
                                     [this](View& view) { showNext(view); }}) {}

void BlessMessage::showNext(View& view) {
    BlessRecord next = std::move(mReadyList.front());
    mReadyList.pop_front();
    static_cast<BlessMessageView&>(view).showMessage(next);
}
