#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "core/ui/TabDescriptor.h"
#include "engine/ui/Connection.h"
#include "game/base/ShopCurrency.h"

struct CurrencyChangeRecord;
namespace engine {
class ListView;
}

// The activity centre: tab buttons (the second hidden for good), the gold and tavrin-coin bar
// and the one tab view shown as its child.
class ActivityCenterMainView : public View {
public:
    GAME_VIEW(ActivityCenterMainView, View);
    static constexpr std::string_view kModuleName = "ActivityCenterMainView";
    static constexpr const char* UI_FILENAME = "ui/activityCenter/activityCenterMainView.ui";

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    static const std::vector<ShopConst::CurrencyType>& getCurrencyTypeList();
    // Shows the descriptor's view as the tab; nothing when it is the one shown.
    void onClickOpen(const TabDescriptor& tab);
    const std::optional<std::string>& getShowType() const { return mShowType; }

private:
    void onAddCurrencyItemHandler(int index, const std::shared_ptr<engine::Widget>& item);
    void onFsCoinChangeHandler(const CurrencyChangeRecord& record);
    void onRefreshRedPoint();

    std::optional<std::string> mShowType;
    std::shared_ptr<engine::ListView> mListCurrency;
    std::map<ShopConst::CurrencyType, std::shared_ptr<engine::Widget>> mCurrencyItemDic;
    engine::ScopedConnection mCurrencyFill;
};
