/*
 * Ties a button's touches to one recording. The press handler is the caller's and must reach start
 * itself, which does not check the microphone permission; lift and slide-off go straight to stop.
 * The recording flag, meter timer, visible area and mute are set by start and undone together by
 * stop.
 */
#include "game/chat/view/PushToTalk.h"

#include <cmath>
#include <utility>

#include "core/common/AppContext.h"
#include "core/framework/View.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Picture.h"
#include "game/chat/model/VoiceMute.h"
#include "game/message/Message.h"
#include "game/sdk/Sdk.h"
#include "game/sdk/SdkXunfei.h"
#include "game/sdk/XunfeiUtil.h"

PushToTalk::PushToTalk(View& host, VoiceMute& mute, std::string meterPrefix,
                       std::shared_ptr<engine::Widget> recordingArea, std::shared_ptr<engine::Picture> meter)
    : mHost(host), mMute(mute), mMeterPrefix(std::move(meterPrefix)), mRecordingArea(std::move(recordingArea)),
      mMeter(std::move(meter)) {}

bool PushToTalk::permitted(AppContext& ctx) {
    if (SdkXunfei::hasRecordPermission()) {
        return true;
    }
    ctx.modules().get<Message>().show(LanguageUtil::getLanguage(kNoMicText));
    return false;
}

void PushToTalk::start(const ChatManager::RecordingParam& param) {
    AppContext::current().modules().get<ChatManager>().setIsRecording(true, param);
    mRecording = true;
    mRecordingArea->setVisible(true);
    // A second start without a stop keeps the running timer, so the meter is never driven by two.
    if (!mTimer) {
        mTimer = mHost.setTimer(kMeterSeconds, [this] { tick(); });
    }
    // Draws the current level at once, without waiting for the timer's first call.
    tick();
    mMute.start(VoiceMute::Reason::Recording);
}

void PushToTalk::tick() {
    const double level = Sdk::xunfeiUtil().getVolume();
    mMeter->setVisible(level > 0);
    if (level > 0) {
        // Rounding up gives the faintest level picture 1; level 7 gives 7 / 30 * 6 = 1.4, so
        // picture 2, and level 30 gives 6.
        mMeter->loadTexture(mMeterPrefix + std::to_string(static_cast<int64_t>(std::ceil(level / 30 * 6))) + ".png");
    }
}

void PushToTalk::bindButton(const std::shared_ptr<engine::Widget>& button, std::function<void()> onPress) {
    mHost.bindEvent(button, engine::WidgetEvents::TouchBegan,
                    [onPress = std::move(onPress)](const engine::WidgetEvent&) { onPress(); });
    // Lift and slide-off can also arrive when the press started nothing; stop then returns at
    // once.
    mHost.bindEvent(button, engine::WidgetEvents::TouchEnded, [this](const engine::WidgetEvent&) { stop(true); });
    mHost.bindEvent(button, engine::WidgetEvents::TouchLeaved, [this](const engine::WidgetEvent&) { stop(false); });
}

void PushToTalk::stop(bool send) {
    if (!mRecording) {
        return;
    }
    mRecording = false;
    ChatManager& chat = AppContext::current().modules().get<ChatManager>();
    if (send) {
        chat.setIsRecording(false);
    } else {
        chat.cancelRecording();
    }
    if (mTimer) {
        mHost.killTimer(*mTimer);
        mTimer.reset();
    }
    mRecordingArea->setVisible(false);
    mMute.end(VoiceMute::Reason::Recording);
}
