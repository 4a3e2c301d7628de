#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "core/framework/View.h"

namespace engine {
class ListView;
}

// The lifetime cumulative recharge list: one row per gift with what is still to pay, the
// claim or recharge button, the claimed marks and the awards of the player's career.
class AccumulationRechargeView : public View {
public:
    GAME_VIEW(AccumulationRechargeView, View);
    static constexpr std::string_view kModuleName = "AccumulationRechargeView";
    static constexpr const char* UI_FILENAME = "ui/activityCenter/accumulationRechargeView.ui";
    static constexpr double kAwardScale = 0.7;
    static constexpr double kSlideStep = 0.05;
    static constexpr double kSlideSeconds = 0.2;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void clearCache() override;

    const std::vector<engine::Widget::Ptr>& getItemList() const { return mItemList; }
    // What a row still needs: the amount text, or the reached text; amounts in hundredths.
    static std::string needText(int64_t paid, int64_t money);

private:
    void refreshListView(bool slide);
    void onRefresh() { refreshListView(false); }
    void releaseRows();
    void onClickRecharge();

    std::shared_ptr<engine::ListView> mList;
    std::vector<engine::Widget::Ptr> mItemList;
};
