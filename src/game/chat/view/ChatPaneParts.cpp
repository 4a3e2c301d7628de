/*
 * Supplies the moving parts of a chat list: recycled message cells, the face picker and the
 * playing voice's display. Cells circulate: ChatCellPool::take hands out a pooled or freshly
 * cloned cell, the window fills it and passes it to append, and give puts it back in the pool of
 * its kind. ChatFacePicker guards its bare pointer to the opened view with a lifetime token.
 * ChatVoicePlayback follows the chat model: onNowPlayVoiceChange starts or ends the timer and the
 * mute, and tick clears the model's voice once the sound is over.
 */
#include "game/chat/view/ChatPaneParts.h"

#include <charconv>

#include "core/common/AppContext.h"
#include "core/framework/View.h"
#include "core/global/CoreEvents.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "game/chat/model/VoiceMute.h"

namespace ChatPaneParts {

ChatManager::Record recordOf(const engine::Widget& cell) { return cell.getParamObject<ChatVo>("data"); }

int64_t voiceSeconds(const ChatVo& message) {
    // The seconds are the third parameter, so a shorter list has none.
    if (!message.params || message.params->size() < 3) {
        return 0;
    }
    const std::string& text = (*message.params)[2].value;
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12" gives 12, while "12s" stops before the end and gives
    // 0.
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

LinkHelp::PackData packDataOf(const ShareData& data) {
    if (const auto* n = std::get_if<int64_t>(&data)) {
        return *n;
    }
    if (const auto* s = std::get_if<std::string>(&data)) {
        return *s;
    }
    if (const auto* p = std::get_if<std::shared_ptr<const PropsVo>>(&data)) {
        // The bare pointer leaves ownership with `data`, so the result is to be used while `data`
        // still holds the object.
        return p->get();
    }
    if (const auto* e = std::get_if<std::shared_ptr<const PetEquipVo>>(&data)) {
        return e->get();
    }
    return {};
}

int64_t nextVoiceFrame(engine::Widget& cell) {
    const int64_t was = cell.getParam("voiceIconIndex") ? cell.getParamInt("voiceIconIndex") : 3;
    const int64_t frame = was >= 3 ? 1 : was + 1;
    cell.setParam("voiceIconIndex", frame);
    return frame;
}

bool nearEnd(const engine::ListView& list) {
    // With 1000 of content, 400 visible and an offset of 450, 150 lie below, within the limit of
    // 200. A list shorter than its window gives a negative rest and counts as near.
    const double below = list.getContentHeight() - list.getScrollOffset().y - list.getVisibleHeight();
    return below <= list.getVisibleHeight() / 2;
}

void append(engine::ListView& list, std::vector<std::shared_ptr<engine::Widget>>& shown,
            const std::shared_ptr<engine::Widget>& cell, bool follow) {
    list.pushBackItem(cell);
    shown.push_back(cell);
    // Laid out before the jump, so that the bottom includes the new cell.
    list.doLayout();
    if (follow) {
        list.jumpToBottom();
    }
}

void restVoiceIcons(const std::vector<engine::Widget::Ptr>& cells) {
    for (const engine::Widget::Ptr& cell : cells) {
        if (auto icon = cell->seek<engine::Picture>("imgVoiceIcon")) {
            icon->loadTexture(kRestingVoiceIcon);
        }
    }
}

} // namespace ChatPaneParts

void ChatCellPool::setTemplates(const View& view, size_t kinds, const std::function<const char*(size_t)>& nameOf,
                                Bind bind) {
    mTemplates.clear();
    for (size_t k = 0; k < kinds; ++k) {
        mTemplates.push_back(view.getWidget(nameOf(k)));
        mTemplates.back()->setVisible(false);
    }
    mPools.assign(kinds, {});
    mBind = std::move(bind);
}

engine::Widget::Ptr ChatCellPool::take(size_t kind) {
    auto& pool = mPools[kind];
    if (!pool.empty()) {
        // A pooled cell keeps its bindings and stored widths; what it shows is the caller's to
        // refill.
        engine::Widget::Ptr cell = pool.back();
        pool.pop_back();
        return cell;
    }
    engine::Widget::Ptr cell = mTemplates[kind]->clone();
    cell->setVisible(true);
    cell->setParam("type", static_cast<int64_t>(kind));
    mBind(cell, kind);
    return cell;
}

void ChatCellPool::give(engine::ListView& list, const engine::Widget::Ptr& cell) {
    // The caller's own list of shown cells is not touched, so the caller must drop the cell there
    // as well.
    list.removeChild(cell);
    cell->setParam("data", engine::WidgetParam{});
    mPools[static_cast<size_t>(cell->getParamInt("type"))].push_back(cell);
}

ChatFacePicker::ChatFacePicker(std::function<void(int, const ShareData&)> onLink) : mOnLink(std::move(onLink)) {}

ChatFacePicker::~ChatFacePicker() { forget(); }

void ChatFacePicker::open(UI& ui, const engine::Widget::Ptr& anchor) {
    if (isOpen()) {
        return;
    }
    View* face = ui.open("ChatFaceView", nullptr, anchor);
    if (!face) {
        return;
    }
    mView = face;
    mToken = face->lifetimeToken();
    face->addEventListener<&ChatFacePicker::onClose>(Event::UI_CLOSE, this);
    face->addEventListener<&ChatFacePicker::onLink>(Event::ADD_LINK_FROM_FACE_VIEW, this);
}

void ChatFacePicker::close() {
    // Read before forget(), which clears the pointer. With the listeners removed first, the
    // closing view no longer calls onClose here.
    View* face = live();
    forget();
    if (face) {
        face->close();
    }
}

void ChatFacePicker::onClose(const ViewTargetRecord& record) {
    if (record.target == mView) {
        forget();
    }
}

void ChatFacePicker::forget() {
    if (View* face = live()) {
        face->removeEventListener<&ChatFacePicker::onClose>(Event::UI_CLOSE, this);
        face->removeEventListener<&ChatFacePicker::onLink>(Event::ADD_LINK_FROM_FACE_VIEW, this);
    }
    mView = nullptr;
    mToken = LifetimeToken();
}

ChatVoicePlayback::ChatVoicePlayback(View& host, VoiceMute& mute,
                                     std::function<void(const ChatParamList& playing)> animate,
                                     std::function<void()> rest)
    : mHost(host), mMute(mute), mAnimate(std::move(animate)), mRest(std::move(rest)) {}

void ChatVoicePlayback::onNowPlayVoiceChange() {
    if (AppContext::current().modules().get<ChatManager>().getNowPlayVoice()) {
        if (!mTimer) {
            mTimer = mHost.setTimer(kCheckSeconds, [this] { tick(); });
        }
        mMute.start(VoiceMute::Reason::Playback);
        tick();
    } else {
        stopTimer();
        mRest();
        mMute.end(VoiceMute::Reason::Playback);
    }
}

void ChatVoicePlayback::tick() {
    AppContext& ctx = AppContext::current();
    ChatManager& chat = ctx.modules().get<ChatManager>();
    const auto& handle = chat.getNowPlayVoice();
    if (!handle) {
        return;
    }
    if (!ctx.game().audio().isPlaying(*handle)) {
        // Icons and timer are not reset here: that belongs to onNowPlayVoiceChange when it finds
        // no voice.
        chat.setNowPlayVoice();
        return;
    }
    mAnimate(chat.getNowVoiceParam());
}

void ChatVoicePlayback::stopTimer() {
    if (mTimer) {
        mHost.killTimer(*mTimer);
        mTimer.reset();
    }
}

void ChatVoicePlayback::stopPlaying() {
    AppContext& ctx = AppContext::current();
    ChatManager& chat = ctx.modules().get<ChatManager>();
    if (const auto& handle = chat.getNowPlayVoice()) {
        ctx.game().audio().stop(*handle);
    }
    chat.setNowPlayVoice();
    // Lifted here too, since the window may have stopped listening to the model by now, as
    // ChatView::deactive has.
    mMute.end(VoiceMute::Reason::Playback);
}
