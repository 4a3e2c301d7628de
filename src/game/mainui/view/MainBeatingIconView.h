#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/friend/model/FriendConsts.h"
#include "core/framework/View.h"
#include "engine/ui/Connection.h"
#include "game/common/MainUIConst.h"

class IconShakeHelper;
namespace engine {
class ListView;
}

// The HUD's strip of pulsing tip icons, one for each tip kind whose state is on, in ascending
// kind order; a tap opens what the prompt is about. The view owns its clones of the icon
// template: the ones in the strip and a cache of spare ones.
class MainBeatingIconView : public View {
public:
    GAME_VIEW(MainBeatingIconView, View);
    static constexpr std::string_view kModuleName = "MainBeatingIconView";
    static constexpr const char* UI_FILENAME = "ui/main/mainBeatingIcon.ui";
    // The friend window's tabs the prompts open; our numbers until the friend window names them.
    static constexpr int64_t kFriendTab = FriendConsts::TabType::Friend.type;
    static constexpr int64_t kMailTab = FriendConsts::TabType::Mail.type;

    using View::View;
    ~MainBeatingIconView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    // The out-bid box's text for an item of that name and colour (none: no catalogue record).
    static std::string outBidText(const std::string* nameMarkup, int64_t price);

    size_t iconCount() const { return mIcons.size(); }
    size_t spareCount() const { return mSpare.size(); }
    engine::Widget::Ptr iconOf(MainUIConst::MianTipIconType type) const;

private:
    struct Icon {
        engine::Widget::Ptr widget;
        MainUIConst::MianTipIconType type;
        std::shared_ptr<IconShakeHelper> shaker;
        engine::ScopedConnection tap;
    };
    void rebuild();
    void putAllBack();
    void fillStationCount();
    void fillMailCount();
    void setBadge(const engine::Widget::Ptr& icon, int64_t count);
    void onTap(MainUIConst::MianTipIconType type);
    void showAuctionBox();

    std::shared_ptr<engine::ListView> mList;
    engine::Widget::Ptr mTemplate;
    std::vector<Icon> mIcons;
    std::vector<engine::Widget::Ptr> mSpare;
};
