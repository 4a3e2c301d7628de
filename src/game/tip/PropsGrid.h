#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Forward.h"
#include "core/common/Lifetime.h"
#include "core/common/Timer.h"
#include "engine/ui/Widget.h"

class PropsBaseVo;
class PropsVo;
class View;
namespace engine {
class Label;
class Picture;
} // namespace engine

// The item-icon cell: a cell widget holding the icon area with the item's quality frame, its
// icon and its count. Cells come from the pool onto a parent widget and go back; a cell taken
// inside a window marks its icon area with the window's name ("parentUIName"), and the pool
// counts per window how many cells were taken and given back. A cell class of its own is made
// on a parent (`framework::make<T>(ctx, parent)`), outside the pool; a tap on its icon area
// goes to `onClickShowAreaHandler` and a touch held `kLongTouchSeconds` to
// `onLongTouchAreaHandler`.
class PropsGrid : public Lifetime {
public:
    static constexpr double kCellSize = 84;
    static constexpr double kLongTouchSeconds = 0.5;
    static constexpr int kDefaultBgStyle = 1;
    static constexpr double kStepMarkWidth = 30;
    static constexpr double kStepMarkHeight = 20;

    // What a window did with the pool; a count nothing has made yet is absent.
    struct UseCounts {
        std::optional<int64_t> get;
        std::optional<int64_t> cache;
        // Cells the pool took back by itself (`auto`).
        std::optional<int64_t> autoCache;
    };
    struct List {
        std::vector<const PropsGrid*> idle;
        std::vector<const PropsGrid*> inUse;
        std::map<std::string, UseCounts> modules;
    };

    // Where a pooled cell goes back to: its pool (`PropsGridPool`).
    class CellReturn {
    public:
        virtual void giveBack(PropsGrid& grid) = 0;

    protected:
        ~CellReturn() = default;
    };

    // A pooled cell.
    explicit PropsGrid(CellReturn& pool);
    // A cell of its own, built on the parent by `setUp`.
    PropsGrid(AppContext& ctx, engine::Widget::Ptr parent);
    virtual ~PropsGrid();
    PropsGrid(const PropsGrid&) = delete;
    PropsGrid& operator=(const PropsGrid&) = delete;

    // The two phases of a cell of its own: build it on its parent (with the subclass's
    // `configUI`), and take it off.
    void setUp();
    void destroy();

    // The gesture a cell's item answers with the other one: see `setTriggerType`.
    using MoveCallback = std::function<void()>;
    // How a list cell holds its pooled cell, as its parameter "propsGrid".
    struct CellRef {
        PropsGrid* grid = nullptr;
        LifetimeToken token;
        // The held cell; a new one of the pool on first need or once the pool let it go
        // (`fresh` says which).
        PropsGrid& take(AppContext& ctx, const engine::Widget::Ptr& parent, bool& fresh);
        // Back to the pool while the pool lives (it may go first at shutdown), then forgotten.
        void giveBack();
    };
    static constexpr const char* kCellParam = "propsGrid";

    // A cell of the context's pool, put on the parent: an idle one first, else a new one.
    // It and `getList` are defined with the pool they reach.
    static PropsGrid& getItem(AppContext& ctx, const engine::Widget::Ptr& parent);
    // The pooled cell a list cell holds, taken from the pool and kept on it on first use.
    static PropsGrid& getItem(const engine::Widget::Ptr& listCell);
    // The pooled cell the list cell holds; null when it holds none.
    static PropsGrid* findItem(const engine::Widget& listCell);
    // The context's pool: its idle cells, its cells in use and the counts per window.
    static List getList(AppContext& ctx);

    // Back to the pool, off its parent (which forgets it), its item and callback dropped.
    void cache();

    // Shows the item (none: an empty cell) with the count (none: no count), and keeps the
    // tip source and the trigger type for the item tip.
    void setDataByPropsBaseVo(const PropsBaseVo* vo, std::optional<int64_t> num = std::nullopt,
                              std::optional<int> tipsSource = std::nullopt, std::optional<int> trigger = std::nullopt);
    // Shows the item with its count and keeps it; the trigger names the gesture that opens
    // its tip, the other gesture runs the callback.
    void setDataByPropsVo(std::shared_ptr<const PropsVo> item, std::optional<int> tipsSource,
                          std::optional<int> trigger = std::nullopt, MoveCallback callback = {});
    // `PropsConst::GridTipsTriggerType`: with `Click` a tap opens the tip and a long touch runs
    // the callback; with `LongTouch` the reverse.
    void setTriggerType(std::optional<int> trigger, MoveCallback callback);
    void setIsShowEquipCom(bool show) { mIsShowEquipCom = show; }
    // The look of the quality frame: 1 (the default) the list cell's, 2 the gem hole's. The frame
    // picture is "common2.PropQualityBg{colour}_{style}.png".
    void setBgStyle(int style);
    int getBgStyle() const { return mBgStyle; }
    // The step mark of an equipment item: its star count from the equipment catalogue, at the
    // cell's top-right corner (shown by default, for equipment of one star and up).
    void setIsShowEquipStep(bool show);
    bool getIsShowEquipStep() const { return mIsShowEquipStep; }
    // The quality glow over the item (orange and up by the callers' rule), and the shadow under
    // the cell; both shown only while the cell holds an item.
    void setIsShowEffect(bool show);
    void setIsShowShadow(bool show);
    bool getIsShowEffect() const { return mIsShowEffect; }
    bool getIsShowShadow() const { return mIsShowShadow; }
    // The level need of an equipment item, at the cell's top-left corner (shown by default).
    void setIsShowLvLabel(bool show);
    bool getIsShowLvLabel() const { return mIsShowLvLabel; }
    // Whether the item tip the cell opens offers its where-to-get button (by default it does).
    void setIsShowAccessBtn(bool show) { mIsShowAccessBtn = show; }
    bool getIsShowAccessBtn() const { return mIsShowAccessBtn; }
    // Whose worn set an equipment item lies in, and that set's source (`PropsConst::SourceType`):
    // the equipment tip compares against that player's pieces.
    void setEquipSource(int64_t playerId, int sourceType);
    int64_t getEquipPlayerId() const { return mEquipPlayerId; }
    int getEquipSourceType() const { return mEquipSourceType; }
    // A cell that takes no touch opens nothing: its window handles the touch.
    void setTouchEnabled(bool enabled);
    void setIsShowAuctionIcon(bool show) { mIsShowAuctionIcon = show; }
    void setIsShowNumLabel(bool show);
    // A mask drawn over the item, as over one already taken.
    void setIsShowTopMask(bool show);
    bool getIsShowTopMask() const;
    void setOrder(int order);
    void setScale(double scale);
    // Back to an empty cell.
    virtual void reset();
    // What a confirmed purchase hands back: the item, the count, the currency and the caller's
    // extra value.
    using BuyCallback = std::function<void(int64_t tid, int64_t count, int currencyType, const std::any& extra)>;
    struct BuyArea {
        int currencyType = 0;
        std::vector<int64_t> prices;
        BuyCallback callback;
        // The window the callback belongs to: it is not called once that window is closed.
        const View* owner = nullptr;
        LifetimeToken ownerToken;
        // The most pieces one purchase takes; none: the purchase window's own maximum.
        std::optional<int64_t> most;
        std::any extra;
    };
    // With `on`, a tap on the cell opens the purchase window "PropsBuyAreaView" for its item in
    // place of its tip; without, the cell keeps its ordinary tap. The caller checks the balance.
    void setIsShowBuyArea(bool on, int currencyType, std::vector<int64_t> prices, BuyCallback callback,
                          const View* owner, std::optional<int64_t> most, std::any extra);
    const std::optional<BuyArea>& getBuyArea() const { return mBuyArea; }
    // A cell with its purchase area on opens the purchase window; otherwise a pooled cell opens
    // the item's tip or runs its callback, as its trigger type says.
    virtual void onClickShowAreaHandler();
    virtual void onLongTouchAreaHandler() { onHeld(); }

    const engine::Widget::Ptr& getUI() const { return mUI; }
    const engine::Widget::Ptr& getIconArea() const { return mIconArea; }
    // Whether the touch under way, or the last one, was held into a long press.
    bool isLongTouched() const { return mLongTouched; }
    const std::shared_ptr<engine::Label>& getLblNum() const { return mLblNum; }
    const std::shared_ptr<engine::Label>& getLblLv() const { return mLblLv; }
    const std::shared_ptr<engine::Picture>& getImgQuality() const { return mQuality; }
    const std::shared_ptr<engine::Picture>& getImgStep() const { return mStep; }
    const std::shared_ptr<engine::Label>& getLblStep() const { return mLblStep; }
    const std::shared_ptr<engine::Picture>& getImgEffect() const { return mEffect; }
    const std::shared_ptr<engine::Picture>& getImgShadow() const { return mShadow; }
    const PropsBaseVo* getVo() const { return mVo; }
    std::optional<int> getTipsSource() const { return mTipsSource; }
    std::optional<int> getTrigger() const { return mTrigger; }
    const std::shared_ptr<const PropsVo>& getPropsVo() const { return mItem; }
    bool hasCallback() const { return static_cast<bool>(mCallback); }
    bool getIsShowEquipCom() const { return mIsShowEquipCom; }
    bool getIsShowAuctionIcon() const { return mIsShowAuctionIcon; }

protected:
    // Builds the cell's widgets: the icon area `mIconArea`, its frame, its icon and the count
    // label `mLblNum`. A subclass adds its own after the base's.
    virtual void configUI();

    engine::Widget::Ptr mIconArea;
    std::shared_ptr<engine::Label> mLblNum;
    std::shared_ptr<engine::Label> mLblLv;

private:
    friend class PropsGridPool;
    void attach(const engine::Widget::Ptr& parent);
    void bindTouches();
    void onTouchBegan();
    void onLongTouch();
    // The pooled cell's answers to the two gestures.
    void onTap();
    void onHeld();
    void openTips();
    // The path a picture was last given and the value it was made of.
    struct ShownPath {
        std::optional<int64_t> of;
        std::string path;
    };
    // Gives the picture the path made of the value, building none while it shows that one.
    template <class MakePath>
    static void showPath(engine::Picture& picture, ShownPath& shown, int64_t of, MakePath makePath);

    CellReturn* mPool = nullptr;
    AppContext* mCtx = nullptr;
    engine::Widget::Ptr mParent;
    engine::Widget::Ptr mUI;
    std::shared_ptr<engine::Picture> mQuality;
    std::shared_ptr<engine::Picture> mIcon;
    std::shared_ptr<engine::Picture> mTopMask;
    std::shared_ptr<engine::Picture> mEffect;
    std::shared_ptr<engine::Picture> mShadow;
    std::shared_ptr<engine::Picture> mStep;
    std::shared_ptr<engine::Label> mLblStep;
    ShownPath mShownQuality;
    ShownPath mShownIcon;
    const PropsBaseVo* mVo = nullptr;
    std::optional<int> mTipsSource;
    std::optional<int> mTrigger;
    std::shared_ptr<const PropsVo> mItem;
    MoveCallback mCallback;
    std::optional<BuyArea> mBuyArea;
    bool mIsShowEquipCom = false;
    bool mIsShowAuctionIcon = false;
    bool mIsShowNumLabel = true;
    bool mIsShowEffect = false;
    bool mIsShowShadow = false;
    bool mIsShowLvLabel = true;
    bool mIsShowAccessBtn = true;
    bool mIsShowEquipStep = true;
    int mBgStyle = kDefaultBgStyle;
    int64_t mEquipPlayerId = 0;
    int mEquipSourceType = 0;
    void showLooks();
    void showQualityFrame();
    void showEquipStep();
    TimerHandle mLongTouch;
    bool mLongTouched = false;
    // The window the cell was taken in, while it is in use.
    std::optional<std::string> mModule;
};
