#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "core/framework/View.h"
#include "engine/Forward.h"

class PropsGrid;

// The purchase window of an item cell: the item, a count from 1 to the most allowed, the
// price of that many (the currency is the caller's), confirm and cancel. Confirm hands the count back once and closes.
class PropsBuyAreaView : public View {
public:
    GAME_VIEW(PropsBuyAreaView, View);
    static constexpr std::string_view kModuleName = "PropsBuyAreaView";
    static constexpr const char* UI_FILENAME = "ui/tips/propsBuyArea.ui";
    // The most without a limit of the caller's.
    static constexpr int64_t kMostCount = 999;

    // The first activation argument.
    struct Request {
        int64_t tid = 0;
        int currencyType = 0;
        int64_t unitPrice = 0;
        std::optional<int64_t> most;
        std::function<void(int64_t count)> onConfirm;
    };

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    int64_t getCount() const { return mCount; }
    int64_t getMost() const { return mMost; }

private:
    void setCount(int64_t count);
    void onClickConfirm();

    Request mRequest;
    int64_t mCount = 1;
    int64_t mMost = kMostCount;
    PropsGrid* mGrid = nullptr;
};
