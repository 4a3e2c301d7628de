/*
 * Declares a view that shows limited-time activities as cards, each a Card record tying one
 * activity id to the widgets that display it. Cards on show sit in mCards and spare ones in mPool;
 * takeCard supplies one and fillCard sets it for an id. The handlers for module opening and for
 * activity state take lists of ids.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "game/activity/view/DropBadgeRow.h"

namespace engine {
// Forward declarations are enough here because the header holds these types through shared_ptr;
// code that calls into a widget needs its full header.
class Button;
class Label;
class Picture;
class RichLabel;
class ScrollView;
} // namespace engine

// The daily hub's page of today's limited-time activities: a card each, two to a row, the
// running or upcoming first, then the locked, then those over.
class LimitActivityTab : public View {
public:
    GAME_VIEW(LimitActivityTab, View);
    static constexpr std::string_view kModuleName = "LimitActivityTab";
    static constexpr const char* UI_FILENAME = "ui/activity/limitTab.ui";
    static constexpr double kCardWidth = 452;
    static constexpr double kCardHeight = 119;
    static constexpr double kNameGap = 15;

    // Shared pointers keep the widgets of a card alive for as long as the record is, even if its
    // ui is taken off its parent.
    struct Card {
        std::shared_ptr<engine::Widget> ui;
        std::shared_ptr<engine::Widget> conContent;
        std::shared_ptr<engine::Widget> imgMask;
        std::shared_ptr<engine::Picture> imgName;
        std::shared_ptr<engine::Label> labSignUp;
        std::shared_ptr<engine::Label> labActTime;
        std::shared_ptr<engine::Label> labScore;
        std::shared_ptr<engine::Label> state0;
        std::shared_ptr<engine::Button> state1;
        std::shared_ptr<engine::Label> labGo;
        std::shared_ptr<engine::Widget> state2;
        std::shared_ptr<engine::RichLabel> state3;
        std::shared_ptr<engine::Widget> dropArea;
        // Held by value, so DropBadgeRow has to be a complete type and its header is included
        // above.
        DropBadgeRow drops;
        int64_t id = 0;
    };

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // The cards shown, in display order.
    const std::vector<std::shared_ptr<Card>>& getCards() const { return mCards; }
    size_t getPoolSize() const { return mPool.size(); }
    double getContentHeight() const;

private:
    void rebuild();
    void onModuleOpen(const std::vector<int64_t>& ids);
    void onActiveState(const std::vector<int64_t>& running, const std::vector<int64_t>& others);
    std::shared_ptr<Card> takeCard();
    void fillCard(Card& card, int64_t id);
    void updateGotoBtn(Card& card, int64_t id);

    std::shared_ptr<engine::ScrollView> mSvLimit;
    std::shared_ptr<engine::Widget> mCardTemplate;
    std::shared_ptr<engine::Widget> mDropTemplate;
    std::vector<std::shared_ptr<Card>> mCards;
    std::vector<std::shared_ptr<Card>> mPool;
};
