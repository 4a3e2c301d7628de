#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/Connection.h"
#include "game/bag/view/BagWindows.h"
#include "game/base/view/BaseViewT104.h"

class PropsGrid;
class PropsVo;

// The choices of an optional gift pack. Opened from the bag the player distributes the picks
// (spread over the options with plus, minus and the number pad when one is picked at a time,
// else exactly that many options ticked) and uses the pack; from anywhere else it only shows
// the choices.
class ExchangeOptionalGiftView : public BaseViewT104, public ExchangeOptionalGiftWindow {
public:
    GAME_VIEW(ExchangeOptionalGiftView, BaseViewT104);
    static constexpr std::string_view kModuleName = "ExchangeOptionalGiftView";
    static constexpr const char* UI_FILENAME = "ui/bag/exchangeOptionalGift.ui";
    static constexpr double kIconScale = 0.9;

    struct Args {
        std::shared_ptr<const PropsVo> item;
        int tipsSource = 0;
    };

    using BaseViewT104::BaseViewT104;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void clearCache() override;

    void setData(const std::shared_ptr<const PropsVo>& item, int tipsSource) override;

    const std::shared_ptr<const PropsVo>& getRecord() const { return mRecord; }
    std::optional<int> getSource() const { return mSource; }
    bool getIsSimple() const { return mIsSimple; }
    int64_t getTotal() const { return mTotal; }
    int64_t getSelected() const { return mSelected; }
    // The count chosen for the option at the position (from 1); 0 when none.
    int64_t getCount(size_t position) const;

protected:
    void ctor() override;

private:
    struct Option {
        std::shared_ptr<engine::Widget> item;
        std::shared_ptr<PropsVo> vo;
        size_t position = 0;
        std::vector<engine::ScopedConnection> hooks;
    };

    Option& getOption(size_t index);
    void onClickItemAddHandler(size_t index);
    void onClickItemSubtractHandler(size_t index);
    void onClickItemMultipleAreaHandler(size_t index);
    void onClickItemNumBgHandler(size_t index);
    void setCount(size_t index, int64_t count);
    void updateNowNum();
    void onClickUseBtnHandler();
    void onClickCancelBtnHandler();
    void resetView();
    void removeAllItem();
    bool fromBag() const;

    std::shared_ptr<engine::Widget> mShowArea;
    std::shared_ptr<engine::RichLabel> mLabTopDes;
    std::shared_ptr<engine::ListView> mLvItem;
    std::shared_ptr<engine::Widget> mTemplateItem;
    std::shared_ptr<engine::RichLabel> mLabBottomDes;
    std::shared_ptr<engine::Button> mBtnSure;
    std::shared_ptr<engine::Widget> mUseBtnArea;
    std::shared_ptr<engine::Button> mBtnUse;
    std::shared_ptr<engine::Button> mBtnCancel;

    std::shared_ptr<const PropsVo> mRecord;
    std::optional<int> mSource;
    bool mIsSimple = false;
    int64_t mTotal = 0;
    int64_t mSelected = 0;
    std::vector<int64_t> mSelection;
    // Made on demand, kept for reuse until `clearCache`.
    std::vector<Option> mOptions;
    size_t mShown = 0;
};
