/*
 * Lets a tester switch sound channels, step two volumes and set the near and far distances of 3D
 * sound. Switches and distances go straight to the Audio service, while volumes go through the
 * AudioManager module, which may be absent. After a step or a new distance the labels are filled
 * by reading the services again, so they show the value held there rather than the one asked for.
 */
#include "game/debugTools/view/DebugAudioView.h"

#include <cmath>
#include <cstdint>

#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/NumberText.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "game/audio/model/AudioManager.h"
#include "game/debugTools/view/DebugViewUtil.h"

namespace {
AudioManager* audioModel() { return theGame().ctx().modules().find<AudioManager>(); }
} // namespace

// The cut drops the fraction: a volume of 0.456 is passed in as 45.6 and shown as 45/100.
std::string DebugAudioView::wholeText(double v) { return std::to_string(static_cast<int64_t>(std::trunc(v))); }

void DebugAudioView::configUI() {
    BaseViewT101::configUI();
    setTitle("GM Audio测试");
    getWidget<engine::EditBox>("ebNearDistance")->setText("");
    getWidget<engine::EditBox>("ebFarDistance")->setText("");
}

void DebugAudioView::active(const ViewArgs& args) {
    BaseViewT101::active(args);
    refreshVolumes();
    refreshDistances();
}

bool DebugAudioView::deactive() { return BaseViewT101::deactive(); }

void DebugAudioView::bindAllEvents() {
    BaseViewT101::bindAllEvents();
    auto on = [this](const char* name, std::function<void()> act) {
        // The action is moved into the handler, so it outlives the local helper, which is gone
        // when this method returns.
        bindEvent(getWidget(name), engine::WidgetEvents::Clicked, [act = std::move(act)](const engine::WidgetEvent&) { act(); });
    };
    // Held by reference in the switch handlers, so the Audio object has to live as long as these
    // bindings.
    Audio& audio = theGame().audio();
    on("btnStartBgm", [&audio] { audio.setIsOpenBgm(true); });
    on("btnCloseBgm", [&audio] { audio.setIsOpenBgm(false); });
    on("btnStart2DEffect", [&audio] { audio.setIsOpen2DEffect(true); });
    on("btnClose2DEffect", [&audio] { audio.setIsOpen2DEffect(false); });
    on("btnStart3DEffect", [&audio] { audio.setIsOpen3DEffect(true); });
    on("btnClose3DEffect", [&audio] { audio.setIsOpen3DEffect(false); });
    on("btnStartAudio", [&audio] { audio.setIsOpenAll(true); });
    on("btnCloseAudio", [&audio] { audio.setIsOpenAll(false); });
    on("btnBgmMinus", [this] { stepVolume(true, false); });
    on("btnBgmAdd", [this] { stepVolume(true, true); });
    on("btn2DEffectMinus", [this] { stepVolume(false, false); });
    on("btn2DEffectAdd", [this] { stepVolume(false, true); });
    on("btnNearSet", [this] { setDistance(true); });
    on("btnFarSet", [this] { setDistance(false); });
}

void DebugAudioView::refreshVolumes() {
    AudioManager* audio = audioModel();
    // The manager's sound volume is the music here and its audio volume the effects; stepVolume
    // pairs them the same way. Without a manager both labels read 0/100.
    const double music = audio ? audio->getSoundVolume() : 0;
    const double effect = audio ? audio->getAudioVolume() : 0;
    getWidget<engine::Label>("lblBgmVolumn")->setText("当前Bgm音量：" + wholeText(music * 100) + "/100");
    getWidget<engine::Label>("lbl2DEffectVolumn")->setText("当前2DEffect音量：" + wholeText(effect * 100) + "/100");
}

void DebugAudioView::refreshDistances() {
    const Audio& audio = theGame().audio();
    getWidget<engine::Label>("lblNearDistance")->setText("最近距离（当前" + wholeText(audio.getNearDistance()) + "）：");
    getWidget<engine::Label>("lblFarDistance")->setText("最远距离（当前" + wholeText(audio.getFarDistance()) + "）：");
}

void DebugAudioView::stepVolume(bool music, bool up) {
    AudioManager* audio = audioModel();
    if (!audio) {
        return;
    }
    const double now = music ? audio->getSoundVolume() : audio->getAudioVolume();
    const std::string what = music ? "当前Bgm音量" : "当前2DEffect音量";
    // The limits are tested before the step and just in its own direction: at 0 a minus is refused
    // with a toast, while a plus still leads to 0.1.
    if (!up && now <= 0) {
        DebugViewUtil::toast(theGame().ctx(), what + "已经最小了");
        return;
    }
    if (up && now >= 1) {
        DebugViewUtil::toast(theGame().ctx(), what + "已经最大了");
        return;
    }
    const double next = up ? now + kStep : now - kStep;
    if (music) {
        audio->setSoundVolume(next);
    } else {
        audio->setAudioVolume(next);
    }
    refreshVolumes();
}

void DebugAudioView::setDistance(bool near) {
    const std::string text = getWidget<engine::EditBox>(near ? "ebNearDistance" : "ebFarDistance")->getText();
    // Tested ahead of the number so that an empty box gets its own message; either refusal leaves
    // the distance in use unchanged.
    if (text.empty()) {
        DebugViewUtil::toast(theGame().ctx(), near ? "请先输入最近距离值再操作" : "请先输入最远距离值再操作");
        return;
    }
    const std::optional<double> v = textToNumber(text);
    if (!v) {
        DebugViewUtil::toast(theGame().ctx(), "只能输入数字");
        return;
    }
    Audio& audio = theGame().audio();
    if (near) {
        audio.setNearDistance(*v);
    } else {
        audio.setFarDistance(*v);
    }
    refreshDistances();
}
