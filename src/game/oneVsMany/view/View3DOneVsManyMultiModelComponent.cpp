/*
 * Puts player models and treasure boxes on the named nodes of a 3D stage and keeps them by index
 * until the view closes. active() must succeed before models or boxes are shown, since it brings
 * up the stage, empties the box records and starts listening for the manager's box event. That
 * event reaches onCheckBox(), which plays the open or close action on the recorded box. deactive()
 * releases the models, boxes and effects before the stage they stand on.
 */
#include "game/oneVsMany/view/View3DOneVsManyMultiModelComponent.h"

#include <utility>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "game/effect/EffectManager.h"
#include "game/oneVsMany/model/OneVsManyManager.h"
#include "game/scene/LivethingConst.h"

namespace {
constexpr const char* kClassName = "View3DOneVsManyMultiModelComponent";
constexpr int kMainScreen = 1;
constexpr int kBirthWithOverlord = 2;
constexpr int kBirthWithoutOverlord = 3;
} // namespace

View3DOneVsManyMultiModelComponent::View3DOneVsManyMultiModelComponent(AppContext& ctx, Param param)
    : mCtx(ctx), mStage(ctx, std::move(param), false) {}

View3DOneVsManyMultiModelComponent::~View3DOneVsManyMultiModelComponent() { deactive(); }

// Builds the node name from layout, index and sex. For index 2 and a woman, kind 1 gives
// "node2_woman", kind 2 "tipsnode2_woman" and kind 3 "tipsnode_2_woman"; the underscore before the
// number is the sole difference between the last two.
std::string View3DOneVsManyMultiModelComponent::placeName(int index, int kind, int sex) {
    const std::string i = std::to_string(index);
    const char* who = sex == LivethingConst::Sex::Woman ? "woman" : "man";
    // A sex that is neither man nor woman overrides the layout: index 2 then gives "node2_man"
    // whatever the kind.
    if (sex != LivethingConst::Sex::Man && sex != LivethingConst::Sex::Woman) {
        kind = 0;
    }
    switch (kind) {
    case kMainScreen: return "node" + i + "_" + who;
    case kBirthWithOverlord: return "tipsnode" + i + "_" + who;
    case kBirthWithoutOverlord: return "tipsnode_" + i + "_" + who;
    default: return "node" + i + "_man";
    }
}

// Exactly one of the two backgrounds is enabled when both nodes exist: kind 1 takes the first and
// any other kind the second. A missing node is skipped.
void View3DOneVsManyMultiModelComponent::changeBg(int kind) {
    if (engine::Node::Ptr bg = mStage.findNode("1vn_bg")) {
        bg->setEnabled(kind == 1);
    }
    if (engine::Node::Ptr tips = mStage.findNode("1vn_tips")) {
        tips->setEnabled(kind != 1);
    }
}

void View3DOneVsManyMultiModelComponent::active() {
    mIsActived = true;
    mBoxes.clear();
    mBoxEffects.clear();
    // On failure the flag goes down again and no listener is added, so a later deactive() skips
    // the teardown.
    if (!mStage.activate(kClassName)) {
        mIsActived = false;
        return;
    }
    mCtx.modules().get<OneVsManyManager>().addEventListener<&View3DOneVsManyMultiModelComponent::onCheckBox>(
        OneVsManyManager::LocalEvent::OPEN_CLOSE_BOX, this);
}

void View3DOneVsManyMultiModelComponent::deactive() {
    // The flag lets the teardown run once per opening, so the destructor may call this again after
    // an explicit close.
    if (mIsActived) {
        mIsActived = false;
        // Dropped assemblies and boxes give their pooled parts back as they go, so that every
        // opening of the window does not grow the pool.
        for (auto& [index, model] : mModels) {
            model->deactive();
        }
        mModels.clear();
        for (auto& [index, box] : mBoxes) {
            box.model->deactive();
        }
        mBoxes.clear();
        for (auto& [index, effect] : mBoxEffects) {
            effect.stop();
        }
        mBoxEffects.clear();
        mStage.deactivate();
    }
    // Stands outside the flag check, so it also runs when the view is not active. The listener is
    // bound to this object and must not outlive it; a null manager is skipped.
    if (OneVsManyManager* m = mCtx.modules().find<OneVsManyManager>()) {
        m->removeEventListener<&View3DOneVsManyMultiModelComponent::onCheckBox>(
            OneVsManyManager::LocalEvent::OPEN_CLOSE_BOX, this);
    }
}

// The entry stays in the map, so a later showModel() for the index activates the same component
// again.
void View3DOneVsManyMultiModelComponent::deactiveModel(int index) {
    if (ShowModelComponent* m = getModel(index)) {
        m->deactive();
    }
}

void View3DOneVsManyMultiModelComponent::showModel(int index, int kind, int sex, const Appearance& appearance,
                                                   double scale) {
    auto it = mModels.find(index);
    // The place node is looked up when an index is first shown. Later calls reuse that component
    // on the same node, whatever kind or sex they pass, until deactive() clears the map.
    if (it == mModels.end()) {
        engine::Node::Ptr node = mStage.findNode(placeName(index, kind, sex));
        auto made = std::make_unique<ShowModelComponent>(mCtx, ShowModelComponent::Param{node, true});
        it = mModels.emplace(index, std::move(made)).first;
    }
    ShowModelComponent& model = *it->second;
    model.setTouchParam(index);
    model.active();
    model.update(appearance, true, true);
    model.playModelOneVNIdleActionLoop();
    model.setScale(scale);
}

void View3DOneVsManyMultiModelComponent::dropBox(int index) {
    auto box = mBoxes.find(index);
    if (box != mBoxes.end()) {
        box->second.model->deactive();
        mBoxes.erase(box);
    }
    auto effect = mBoxEffects.find(index);
    if (effect != mBoxEffects.end()) {
        effect->second.stop();
        mBoxEffects.erase(effect);
    }
}

void View3DOneVsManyMultiModelComponent::showBox(const Box& box) {
    // A second box for the index replaces the first rather than leaving it shown untracked.
    dropBox(box.index);
    auto model = std::make_unique<PropsModelComponent>(mCtx, mStage.findNode(box.subNodeStr));
    model->active();
    model->update({.body = box.body}, true, true);
    mBoxes[box.index] = BoxState{std::move(model), false};
    // The effect id and its node both follow the index: box 2 plays effect 10031 on "boxEnode_2".
    mBoxEffects[box.index] =
        mCtx.modules().get<EffectManager>().play(kBoxEffectBase + box.index,
                                                 mStage.findNode("boxEnode_" + std::to_string(box.index)), false);
}

// Closes the open boxes first, so at most one of the boxes 1 to kBoxCount is left open. An index
// without a box therefore still closes the others.
void View3DOneVsManyMultiModelComponent::onCheckBox(bool state, int index) {
    onResetBox();
    auto it = mBoxes.find(index);
    if (it == mBoxes.end()) {
        return;
    }
    it->second.model->playModelAction(state ? "open01" : "off");
    it->second.open = state;
}

void View3DOneVsManyMultiModelComponent::onResetBox() {
    for (int i = 1; i <= kBoxCount; ++i) {
        auto it = mBoxes.find(i);
        // Boxes already closed are passed over, so they do not replay the closing action.
        if (it != mBoxes.end() && it->second.open) {
            it->second.model->playModelAction("off");
            it->second.open = false;
        }
    }
}

engine::Vector3 View3DOneVsManyMultiModelComponent::getIndexModelSize(int index) const {
    ShowModelComponent* m = getModel(index);
    return m ? m->getShowModelSize() : engine::Vector3{0, 0, 0};
}

std::optional<engine::Vector2> View3DOneVsManyMultiModelComponent::getBoxScreenPos(int index) const {
    return mStage.screenPosOf("boxnode" + std::to_string(index));
}

std::optional<engine::Vector2> View3DOneVsManyMultiModelComponent::getModelScreenPosition(
    int index, int kind, std::optional<int> sex) const {
    // Without a sex the kind is ignored and the man's node of the main layout is used, such as
    // "node2_man" for index 2.
    return mStage.screenPosOf(sex ? placeName(index, kind, *sex) : "node" + std::to_string(index) + "_man");
}

void View3DOneVsManyMultiModelComponent::setBoxVisible(int index, bool enable) {
    if (PropsModelComponent* box = getBox(index)) {
        box->setVisible(enable);
    }
    // The effect is kept apart from the box, so either may be missing, and its handle may hold no
    // effect.
    auto effect = mBoxEffects.find(index);
    if (effect != mBoxEffects.end()) {
        if (NormalEffect* e = effect->second.get()) {
            e->setVisible(enable);
        }
    }
}

PropsModelComponent* View3DOneVsManyMultiModelComponent::getBox(int index) const {
    auto it = mBoxes.find(index);
    return it == mBoxes.end() ? nullptr : it->second.model.get();
}

ShowModelComponent* View3DOneVsManyMultiModelComponent::getModel(int index) const {
    auto it = mModels.find(index);
    return it == mModels.end() ? nullptr : it->second.get();
}

bool View3DOneVsManyMultiModelComponent::isBoxOpen(int index) const {
    auto it = mBoxes.find(index);
    return it != mBoxes.end() && it->second.open;
}

const NormalEffectHandle* View3DOneVsManyMultiModelComponent::getBoxEffect(int index) const {
    auto it = mBoxEffects.find(index);
    return it == mBoxEffects.end() ? nullptr : &it->second;
}
