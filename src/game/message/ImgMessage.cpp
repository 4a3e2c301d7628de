/*
 * Queues pairs of picture indexes and lets FlyTextRelease hand them to the window through
 * showNext, one per tick.
 */
#include "game/message/ImgMessage.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "game/message/view/ImgMessageView.h"

void ImgMessage::show(std::optional<int> bgIndex, std::optional<int> decIndex) {
    mRelease.ensureView();
    mMessageCache.push_back(Entry{bgIndex, decIndex});
    mRelease.ensureRelease();
}

// Two entries shown together on an idle queue appear at 0.3 and 0.6 seconds. If the window closes
// in between, the second stays queued and the next show opens a window for it.
ImgMessage::ImgMessage(AppContext& ctx)
    : Controller(ctx),
      mRelease(ctx, FlyTextRelease::Policy{0.3, false, true},
               FlyTextRelease::Hooks{[this]() -> View* { return this->ctx().game().ui().open<ImgMessageView>(); },
                                     [this] { return !mMessageCache.empty(); }, [this] { mMessageCache.clear(); },
                                     [this](View& view) { showNext(view); }}) {}

void ImgMessage::showNext(View& view) {
    Entry next = mMessageCache.front();
    mMessageCache.pop_front();
    static_cast<ImgMessageView&>(view).showMessage(next.bgIndex, next.decIndex);
}
