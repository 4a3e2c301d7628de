/*
 * Queues pet state cards and flies them one at a time. playFlyPetState appends an entry, and
 * tryNext starts the next one when no card is in flight: it looks the pet up, builds the card on
 * the fly-text layer, works out two screen points and runs the flight there. The flight's last
 * step calls cardDone, which clears the flying mark and calls tryNext again, so the queue drains
 * itself. The shared state is the queue, the flying mark and a weak reference to the card, which
 * the layer owns.
 */
#include "game/mainui/view/PetStateFlyUtil.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "engine/actions/Actions.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/base/view/FlyTextLayer.h"
#include "game/pet/model/PetInfoManager.h"
#include "game/role/RoleProxy.h"
#include "game/scene/SceneUtil.h"
#include "game/scene/URLManager.h"

namespace {

// A child of the right name but another type counts as not found, and a new child is added beside
// it.
template <class T>
std::shared_ptr<T> childOrMade(const engine::Widget::Ptr& parent, const std::string& name) {
    if (auto found = std::dynamic_pointer_cast<T>(parent->getChildByName(name))) {
        return found;
    }
    auto made = T::create(name);
    parent->addChild(made);
    return made;
}

} // namespace

// With a screen 1280 wide, a card 200 wide and the role at x 600, the card starts at (1080, 310),
// its right edge on the screen's edge, and ends at (650, 260).
std::pair<engine::Vector2, engine::Vector2> PetStateFlyUtil::cardPoints(double screenWidth, double cardWidth,
                                                                        double roleScreenX) {
    return {{screenWidth - cardWidth, 310}, {roleScreenX + 50, 260}};
}

void PetStateFlyUtil::playFlyPetState(int64_t petTid, int action) {
    mQueue.push_back({petTid, action});
    tryNext();
}

void PetStateFlyUtil::tryNext() {
    // A card whose layer went away mid-flight never ends its tween: it holds nothing back.
    if (mFlying && !mCard.lock()) {
        mFlying = false;
    }
    while (!mFlying && !mQueue.empty()) {
        const Entry entry = mQueue.front();
        mQueue.pop_front();
        const auto* pets = mCtx.modules().find<PetInfoManager>();
        const PetBaseVo* pet = pets ? pets->getPetBaseVoByTid(entry.petTid) : nullptr;
        // A pet that can't be found is dropped without a card, and the loop goes on to the next
        // entry.
        if (!pet) {
            continue;
        }
        mFlying = true;
        const engine::Widget::Ptr layer = FlyTextLayer::getLayer();
        const bool fallen = entry.action == kFallen;
        engine::Widget::Ptr card = buildCard(layer, pet->getName(), pet->getMonsterIcon(), fallen);
        mCard = card;
        // A role position that gives no screen point counts as x 0, so the card then ends at x 50.
        const std::optional<engine::Vector2> role =
            SceneUtil::worldToScreenPoint(mCtx, mCtx.modules().get<RoleProxy>().getPosition3D());
        const double cardWidth = card->getSize().width * card->getScreenScale().x;
        const auto [startScreen, endScreen] =
            cardPoints(mCtx.game().getScreenSize().width, cardWidth, role ? role->x : 0);
        // The points are in screen units while the moves run in the layer's own, so both are
        // converted before their difference is taken.
        const engine::Vector2 start = layer->convertFromScreen(startScreen);
        const engine::Vector2 end = layer->convertFromScreen(endScreen);
        card->setPosition(start);
        using namespace engine::act;
        const LifetimeToken token = lifetimeToken();
        // The callback holds the card weakly, so the card's own action doesn't keep it alive. The
        // token guards `this` in the same way.
        std::weak_ptr<engine::Widget> weak = card;
        // The path has two legs: sideways to the end x in 0.3 s, a rest of 0.5 s, then 0.5 s to
        // the end y while fading to 0.3.
        card->runAction(sequence(ease(moveBy(0.3, {end.x - start.x, 0}), engine::EaseKind::Out), delay(0.5),
                                 spawn(scaleTo(0.5, 1), fadeTo(0.5, 0.3),
                                       ease(moveBy(0.5, {0, end.y - start.y}), engine::EaseKind::Out)),
                                 call([this, token, weak] {
                                     if (!token.expired()) {
                                         cardDone(weak.lock());
                                     }
                                 })));
    }
}

engine::Widget::Ptr PetStateFlyUtil::buildCard(const engine::Widget::Ptr& layer, const std::string& name, int64_t icon,
                                               bool fallen) {
    auto card = childOrMade<engine::Widget>(layer, "PetStateItem");
    // A card found on the layer may still carry the faded opacity of its last flight, so these
    // values are set anew.
    card->setAnchorPoint({0, 0});
    card->setScale(1);
    card->setOpacity(1);
    card->setVisible(true);
    auto normal = childOrMade<engine::Widget>(card, "NormalArea");
    normal->setOrder(1);
    auto bg = childOrMade<engine::Picture>(normal, "Bg");
    bg->loadTexture("main.PetReliveFlyBg.png");
    bg->sizeToImage();
    bg->setOrder(1);
    auto head = childOrMade<engine::Picture>(normal, "PetHead");
    head->loadTexture(URLManager::getPetHeadIconMonsterSmallURL(icon));
    head->setSize({50, 50});
    head->setOrder(11);
    head->setPosition(2, 2);
    auto label = childOrMade<engine::Label>(normal, "TxtName");
    label->setSize({200, 30});
    label->setFontSize(24);
    // "#fbd650"
    label->setTextColor(engine::Color4F{0xfb / 255.0f, 0xd6 / 255.0f, 0x50 / 255.0f, 1.0f});
    label->setText(name + (fallen ? "阵亡" : "出战"));
    label->setOrder(21);
    label->setPosition(67, 13);
    auto headSign = childOrMade<engine::Picture>(normal, "HeadSign");
    headSign->loadTexture("main.PetReliveFlyHeadBg.png");
    headSign->sizeToImage();
    headSign->setOrder(31);
    headSign->setPosition(1, 1);
    auto dead = childOrMade<engine::Picture>(card, "DeadSign");
    dead->loadTexture("main.PetReliveFlyDeadSign.png");
    dead->sizeToImage();
    dead->setOrder(11);
    dead->setVisible(fallen);
    normal->setGrey(fallen);
    // tryNext reads this size for the start point, so it has to be set after the background has
    // taken its image's size.
    card->setSize(bg->getSize());
    return card;
}

// The card leaves the layer before tryNext runs, or buildCard would find it there by name. The
// mark is cleared first too, because tryNext starts nothing while it is set.
void PetStateFlyUtil::cardDone(const engine::Widget::Ptr& card) {
    if (card) {
        card->removeFromParent();
    }
    mFlying = false;
    mCard.reset();
    tryNext();
}
