#pragma once
#include <optional>
#include <string_view>

#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityRecords.h"
#include "game/base/view/BaseViewT103.h"

// Before a paid gift while the free-30 gift cannot be taken free: offers the privilege (OK)
// or goes on with the gift (continue). Opened with the gift record.
class SevenPromptView : public BaseViewT103 {
public:
    GAME_VIEW(SevenPromptView, BaseViewT103);
    static constexpr std::string_view kModuleName = "SevenPromptView";
    static constexpr const char* UI_FILENAME = "ui/sevenDayActivity/sevenPromptView.ui";
    static constexpr int64_t kFirstLine = 170001;
    static constexpr int64_t kSecondLine = 170002;

    using BaseViewT103::BaseViewT103;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    void setData(const SevenDayGiftRecord& giftRecord);
    void onClickBtnContinueHandler();
    void onClickBtnOkHandler();
    const std::optional<SevenDayGiftRecord>& getData() const { return mData; }

private:
    std::optional<SevenDayGiftRecord> mData;
};
