#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <utility>

#include "core/common/Lifetime.h"
#include "core/Forward.h"
#include "engine/scene/Geometry.h"
#include "engine/ui/Widget.h"

// The pet state cards: a card saying that the player's pet has fallen or is back in battle,
// flown from the right edge of the screen towards the player's character on the fly-text
// layer, one card at a time.
class PetStateFlyUtil : public Lifetime {
public:
    static constexpr std::string_view kModuleName = "PetStateFlyUtil";
    static constexpr int kFallen = 0;
    static constexpr int kBack = 1;

    explicit PetStateFlyUtil(AppContext& ctx) : mCtx(ctx) {}
    PetStateFlyUtil(const PetStateFlyUtil&) = delete;
    PetStateFlyUtil& operator=(const PetStateFlyUtil&) = delete;

    void playFlyPetState(int64_t petTid, int action);

    // The card's start and end points on the screen.
    static std::pair<engine::Vector2, engine::Vector2> cardPoints(double screenWidth, double cardWidth,
                                                                  double roleScreenX);

    bool isFlying() const { return mFlying; }
    size_t waitingCount() const { return mQueue.size(); }
    // The card in flight, while there is one.
    engine::Widget::Ptr flyingCard() const { return mCard.lock(); }

private:
    struct Entry {
        int64_t petTid = 0;
        int action = 0;
    };
    void tryNext();
    engine::Widget::Ptr buildCard(const engine::Widget::Ptr& layer, const std::string& name, int64_t icon, bool fallen);
    void cardDone(const engine::Widget::Ptr& card);

    AppContext& mCtx;
    std::deque<Entry> mQueue;
    bool mFlying = false;
    std::weak_ptr<engine::Widget> mCard;
};
