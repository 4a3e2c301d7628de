/*
 * Queues inspire records and plays them through FlyTextRelease, which opens the window, keeps the
 * time and calls showNext for the oldest record.
 */
#include "game/message/InspireMessage.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "game/message/view/InspireMessageView.h"

void InspireMessage::show(std::optional<InspireRecord> record, std::optional<bool>) {
    if (!record) {
        return;
    }
    mRelease.ensureView();
    mReadyList.push_back(std::move(*record));
    mRelease.ensureRelease();
}

// The hooks use mReadyList, which is constructed after mRelease; this works because FlyTextRelease
// only stores them in its constructor and calls none in its destructor.
InspireMessage::InspireMessage(AppContext& ctx)
    : Controller(ctx),
      mRelease(ctx, FlyTextRelease::Policy{0.4, true, false},
               FlyTextRelease::Hooks{[this]() -> View* { return this->ctx().game().ui().open<InspireMessageView>(); },
                                     [this] { return !mReadyList.empty(); }, [this] { mReadyList.clear(); },
                                     [this](View& view) { showNext(view); }}) {}

void InspireMessage::showNext(View& view) {
    InspireRecord next = std::move(mReadyList.front());
    mReadyList.pop_front();
    static_cast<InspireMessageView&>(view).showMessage(next);
}
