#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/common/Lifetime.h"
#include "engine/Forward.h"
#include "game/chat/ChatEvents.h"
#include "game/chat/model/ChatManager.h"
#include "game/chat/model/LinkHelp.h"

class UI;
class View;
class VoiceMute;
struct ViewTargetRecord;

// What the chat window and the friend window's conversation pane share: the pooled message
// cells, the face and link picker, the playing voice's display, and a few readings of a
// message. The cell kinds, their looks and what the input sends stay each window's own.
namespace ChatPaneParts {

// A voice message's icon while it does not play.
inline constexpr const char* kRestingVoiceIcon = "common2.Icon_84.png";

// The record a message cell shows ("data"), or null.
ChatManager::Record recordOf(const engine::Widget& cell);
// A voice message's whole seconds as the sender wrote them; anything else counts as 0.
int64_t voiceSeconds(const ChatVo& message);
// A picked link's data as the link packer takes it.
LinkHelp::PackData packDataOf(const ShareData& data);
// The next frame of a playing voice's icon, kept on the cell: 1, 2, 3 (the resting icon), 1…
int64_t nextVoiceFrame(engine::Widget& cell);
// Whether the list is scrolled to within half its visible height of the end, where a list
// follows a new message.
bool nearEnd(const engine::ListView& list);
// Adds the cell at the list's end and to the shown cells, laid out; `follow` scrolls to it.
void append(engine::ListView& list, std::vector<std::shared_ptr<engine::Widget>>& shown,
            const std::shared_ptr<engine::Widget>& cell, bool follow);
// Every shown cell's voice icon at rest.
void restVoiceIcons(const std::vector<std::shared_ptr<engine::Widget>>& cells);

} // namespace ChatPaneParts

// The message cells of a chat list, one template and one pool per kind: a cell made from its
// template is bound once by `bind` and carries its kind ("type"); a pooled cell has no record.
class ChatCellPool {
public:
    using Bind = std::function<void(const std::shared_ptr<engine::Widget>& cell, size_t kind)>;

    // The view's templates, `kinds` of them named by `nameOf`, hidden here.
    void setTemplates(const View& view, size_t kinds, const std::function<const char*(size_t)>& nameOf, Bind bind);
    // A pooled cell of the kind, or a new shown copy of its template.
    std::shared_ptr<engine::Widget> take(size_t kind);
    // Takes the cell out of the list, drops its record and pools it.
    void give(engine::ListView& list, const std::shared_ptr<engine::Widget>& cell);
    size_t pooled(size_t kind) const { return kind < mPools.size() ? mPools[kind].size() : 0; }

private:
    std::vector<std::shared_ptr<engine::Widget>> mTemplates;
    std::vector<std::vector<std::shared_ptr<engine::Widget>>> mPools;
    Bind mBind;
};

// The face and link picker ("ChatFaceView") a chat input opens, held while it lives; a link
// picked there goes to `onLink`.
class ChatFacePicker : public Lifetime {
public:
    explicit ChatFacePicker(std::function<void(int, const ShareData&)> onLink);
    ~ChatFacePicker();
    ChatFacePicker(const ChatFacePicker&) = delete;
    ChatFacePicker& operator=(const ChatFacePicker&) = delete;

    bool isOpen() const { return live() != nullptr; }
    // Opens it under `anchor`; nothing while it is open.
    void open(UI& ui, const std::shared_ptr<engine::Widget>& anchor);
    // Closes it where it is open.
    void close();

private:
    View* live() const { return mView && !mToken.expired() ? mView : nullptr; }
    void onClose(const ViewTargetRecord& record);
    void onLink(const int& type, const ShareData& data) { mOnLink(type, data); }
    void forget();

    std::function<void(int, const ShareData&)> mOnLink;
    View* mView = nullptr;
    LifetimeToken mToken;
};

// The playing voice message as a chat list shows it: while the chat model holds a voice that
// plays, `animate` is called every half second with its parameters and the sounds are muted;
// when it ends or stops playing, `rest` is called and the mute lifted.
class ChatVoicePlayback {
public:
    ChatVoicePlayback(View& host, VoiceMute& mute, std::function<void(const ChatParamList& playing)> animate,
                      std::function<void()> rest);

    // On the model's NOW_PLAY_VOICE_CHANGE.
    void onNowPlayVoiceChange();
    void stopTimer();
    // Stops the playing voice and lifts its mute.
    void stopPlaying();

    static constexpr double kCheckSeconds = 0.5;

private:
    void tick();

    View& mHost;
    VoiceMute& mMute;
    std::function<void(const ChatParamList&)> mAnimate;
    std::function<void()> mRest;
    std::optional<int64_t> mTimer;
};
