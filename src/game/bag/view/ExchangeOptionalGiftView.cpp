/*
 * Lets the player distribute a gift's picks over its options and sends the outcome as an event.
 * setData clears the previous gift, works out the mode and the total, and fills one reusable row
 * per option. Each tap handler then changes a count through setCount and calls updateNowNum, which
 * sums again and redraws the button and progress text. Counts and rows share one index, valid
 * below mShown, and the handlers check it because more rows may exist than are in use.
 */
#include "game/bag/view/ExchangeOptionalGiftView.h"

#include <algorithm>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichLabel.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/bag/model/BagManager.h"
#include "game/message/Message.h"
#include "game/props/PropsEvents.h"
#include "game/props/model/GiftManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

constexpr int64_t kPacksOwned = 202185;
constexpr int64_t kPicksToGive = 202186;
constexpr int64_t kPicksOffered = 202187;
constexpr int64_t kNoMore = 202188;
constexpr int64_t kProgressSimple = 202189;
constexpr int64_t kProgress = 202190;
constexpr int64_t kNotEnough = 202191;
constexpr int64_t kNothing = 202192;
constexpr const char* kGreen = "#74fd54";
constexpr const char* kTopColour = "#c6c4bb";
constexpr const char* kUseActive = "component2.Btn_1.png";
constexpr const char* kUseInactive = "component2.Btn_2.png";

void toast(const std::string& text) { app().modules().get<Message>().show(text); }

} // namespace

void ExchangeOptionalGiftView::configUI() {
    BaseViewT104::configUI();
    mShowArea = getWidget("showArea");
    getWidget("topDesArea");
    mLabTopDes = getWidget<engine::RichLabel>("labTopDes");
    mLvItem = getWidget<engine::ListView>("lvItem");
    mTemplateItem = getWidget("templateItem");
    mLabBottomDes = getWidget<engine::RichLabel>("labBottomDes");
    mBtnSure = getWidget<engine::Button>("btnSure");
    mUseBtnArea = getWidget("useBtnArea");
    mBtnUse = getWidget<engine::Button>("btnUse");
    mBtnCancel = getWidget<engine::Button>("btnCancel");
    // The template is never shown itself; it serves as the source of clones and of the row width.
    mTemplateItem->setVisible(false);
}

void ExchangeOptionalGiftView::ctor() {
    BaseViewT104::ctor();
    setTitle("exchangeOptionalGift");
}

void ExchangeOptionalGiftView::active(const ViewArgs& args) {
    BaseViewT104::active(args);
    if (!args.none() && args.empty()) {
        const Args& a = args.as<Args>();
        setData(a.item, a.tipsSource);
    }
}

bool ExchangeOptionalGiftView::deactive() {
    bool was = BaseViewT104::deactive();
    resetView();
    return was;
}

void ExchangeOptionalGiftView::bindAllEvents() {
    BaseViewT104::bindAllEvents();
    bindEvent<&ExchangeOptionalGiftView::onClickUseBtnHandler>(mBtnUse, engine::WidgetEvents::Clicked);
    bindEvent<&ExchangeOptionalGiftView::onClickCancelBtnHandler>(mBtnCancel, engine::WidgetEvents::Clicked);
    // Sure shares the cancel handler: it is shown only where nothing can be picked, so confirming
    // just closes.
    bindEvent<&ExchangeOptionalGiftView::onClickCancelBtnHandler>(mBtnSure, engine::WidgetEvents::Clicked);
}

// An unset source, as after resetView, compares unequal and so counts as not from the bag.
bool ExchangeOptionalGiftView::fromBag() const { return mSource == TipsConst::PropsTipsSource::Bag; }

int64_t ExchangeOptionalGiftView::getCount(size_t position) const {
    // Position 1 reads mSelection[0]; position 0 or one past the last option gives 0.
    return position >= 1 && position <= mSelection.size() ? mSelection[position - 1] : 0;
}

ExchangeOptionalGiftView::Option& ExchangeOptionalGiftView::getOption(size_t index) {
    // Grows the row list up to the index and keeps the rows: a gift of five options after one of
    // three clones only two more. The returned reference holds until the list grows again.
    while (mOptions.size() <= index) {
        Option o;
        o.item = mTemplateItem->clone();
        // The hooks remember the row's index, not its address, because mOptions may move its
        // elements as it grows.
        const size_t at = mOptions.size();
        auto hook = [this, at, token = lifetimeToken()](const engine::Widget::Ptr& w, void (Self::*fn)(size_t)) {
            return engine::ScopedConnection(
                w->connect(engine::WidgetEvents::Clicked, [this, at, token, fn](const engine::WidgetEvent&) {
                    // The token comes first: isActived may be called only while the view still
                    // exists.
                    if (!token.expired() && isActived()) {
                        (this->*fn)(at);
                    }
                }));
        };
        o.hooks.push_back(hook(o.item->seek<engine::Widget>("btnAdd"), &Self::onClickItemAddHandler));
        o.hooks.push_back(hook(o.item->seek<engine::Widget>("btnSubtract"), &Self::onClickItemSubtractHandler));
        o.hooks.push_back(hook(o.item->seek<engine::Widget>("imgNumBg"), &Self::onClickItemNumBgHandler));
        o.hooks.push_back(hook(o.item->seek<engine::Widget>("multipleArea"), &Self::onClickItemMultipleAreaHandler));
        // The area answers the tap; the box only shows the state.
        o.item->seek<engine::Widget>("cbMultiple")->setTouchEnabled(false);
        mShowArea->addChild(o.item);
        mOptions.push_back(std::move(o));
    }
    return mOptions[index];
}

void ExchangeOptionalGiftView::setData(const std::shared_ptr<const PropsVo>& item, int tipsSource) {
    // A second gift can be set on an open window, so the earlier rows, counts and totals go before
    // new ones are written.
    removeAllItem();
    mRecord = item;
    mSource = tipsSource;
    const GiftBaseVo* gift = item ? app().modules().get<GiftManager>().getGift(item->getSubSubType()) : nullptr;
    const int64_t randNum = gift ? gift->getRandNum() : 0;
    mIsSimple = randNum == 1;
    const bool bag = fromBag();
    mUseBtnArea->setVisible(bag);
    mLabBottomDes->setVisible(bag);
    mBtnSure->setVisible(!bag);

    std::string top;
    if (bag) {
        std::string first;
        // When a pack grants one pick, the total is the number of packs owned: seven packs give
        // seven picks, which may pile up on one option. Otherwise the total is the pack's own
        // number: with three picks, three different options have to be ticked.
        if (mIsSimple) {
            mTotal = app().modules().get<BagManager>().getPropsNumByTid(item->getTid());
            first = LanguageUtil::getLanguage(kPacksOwned, mTotal);
        } else {
            mTotal = randNum;
            first = HtmlUtil::color(item->getName(), item->getColorStrForLabel());
        }
        top = first + "，" + LanguageUtil::getLanguage(kPicksToGive, HtmlUtil::color(std::to_string(mTotal), kGreen));
    } else {
        // With a total of 0 no handler can raise a count.
        mTotal = 0;
        top = LanguageUtil::getLanguage(kPicksOffered, HtmlUtil::color(std::to_string(randNum), kGreen));
    }
    mLabTopDes->setText(HtmlUtil::color(top, kTopColour));

    const size_t n = gift ? gift->getOptionalList().size() : 0;
    // One count per option, in the order of the gift's optional list; it has to be sized before
    // updateNowNum or any tap reads it.
    mSelection.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        Option& o = getOption(i);
        auto vo = std::make_shared<PropsVo>();
        vo->setRewardBaseVo(gift->getOptionalList()[i]);
        o.vo = vo;
        o.position = i + 1;
        PropsGrid& grid = PropsGrid::getItem(o.item->seek<engine::Widget>("iconArea"));
        grid.setDataByPropsVo(vo, tipsSource);
        grid.setScale(kIconScale);
        o.item->seek<engine::Label>("labName")->setText(std::string(vo->getName()));
        o.item->seek<engine::Label>("labNum")->setText("0");
        o.item->seek<engine::Widget>("singleArea")->setVisible(bag && mIsSimple);
        o.item->seek<engine::Widget>("multipleArea")->setVisible(bag && !mIsSimple);
        o.item->setVisible(true);
        mLvItem->pushBackItem(o.item);
    }
    mShown = n;
    // Two or three options spread over the list; more touch and scroll.
    const double itemW = mTemplateItem->getSize().width;
    const double room = mLvItem->getSize().width - static_cast<double>(n) * itemW;
    // The spare width is shared among the gaps: a list 600 wide with three rows of 160 leaves 120,
    // so each of the two gaps gets 60. A single row, more than three, or no spare width gives no
    // margin, which also avoids dividing by zero for one row.
    mLvItem->setItemsMargin(n >= 2 && n <= 3 && room > 0 ? room / static_cast<double>(n - 1) : 0);
    mLvItem->doLayout();
    mLvItem->jumpToLeft();
    // Brings the button and the progress text to the state of nothing picked.
    updateNowNum();
}

// Writes the count and its label only. mSelected is stale until updateNowNum runs, so each caller
// follows up with it.
void ExchangeOptionalGiftView::setCount(size_t index, int64_t count) {
    mSelection[index] = count;
    mOptions[index].item->seek<engine::Label>("labNum")->setText(std::to_string(count));
}

void ExchangeOptionalGiftView::onClickItemAddHandler(size_t index) {
    if (index >= mShown) {
        return;
    }
    // The limit applies to the sum over all options, not to this one.
    if (mSelected >= mTotal) {
        toast(LanguageUtil::getLanguage(kNoMore, mTotal));
        return;
    }
    setCount(index, mSelection[index] + 1);
    updateNowNum();
}

void ExchangeOptionalGiftView::onClickItemSubtractHandler(size_t index) {
    if (index >= mShown || mSelection[index] == 0) {
        return;
    }
    setCount(index, mSelection[index] <= 1 ? 0 : mSelection[index] - 1);
    updateNowNum();
}

void ExchangeOptionalGiftView::onClickItemMultipleAreaHandler(size_t index) {
    if (index >= mShown) {
        return;
    }
    auto box = mOptions[index].item->seek<engine::CheckBox>("cbMultiple");
    // The stored count, not the box, decides whether the tap ticks or unticks, so the two have to
    // change together. A refused tick leaves both as they were.
    if (mSelection[index] <= 0) {
        if (mSelected >= mTotal) {
            toast(LanguageUtil::getLanguage(kNoMore, mTotal));
            return;
        }
        box->setSelected(true);
        setCount(index, 1);
    } else {
        box->setSelected(false);
        setCount(index, 0);
    }
    updateNowNum();
}

void ExchangeOptionalGiftView::onClickItemNumBgHandler(size_t index) {
    if (index >= mShown) {
        return;
    }
    // This option's own picks count as free again, since the pad replaces them: with a total of
    // 10, 7 selected and 2 of those here, the most is 10 - 7 + 2 = 5.
    const int64_t max = std::max<int64_t>(0, mTotal - mSelected + mSelection[index]);
    TipsConst::NumberKeyboradData pad;
    pad.min = 0;
    pad.max = max;
    // The pad answers later, when the view may be destroyed, closed or showing a gift with fewer
    // options, so everything is checked again before the count is written.
    pad.onChoose = [this, index, token = lifetimeToken()](int64_t number) {
        if (token.expired() || !isActived() || index >= mShown) {
            return;
        }
        // Whatever the pad hands back, the picks never pass the total.
        const int64_t room = std::max<int64_t>(0, mTotal - mSelected + mSelection[index]);
        setCount(index, std::clamp<int64_t>(number, 0, room));
        updateNowNum();
    };
    TipsHelper::showTips(TipsConst::TipsType::NumberKeyborad, mOptions[index].item->seek<engine::Widget>("imgNumBg"),
                         pad);
}

void ExchangeOptionalGiftView::updateNowNum() {
    // Summed afresh from the counts each time, so the sum cannot drift from them.
    mSelected = 0;
    for (int64_t c : mSelection) {
        mSelected += c;
    }
    // One pick at a time, any positive number will do; otherwise the total has to be met exactly,
    // so two ticks out of three keep the button inactive.
    const bool ready = (mIsSimple || mSelected == mTotal) && mSelected > 0;
    mBtnUse->loadTextures(ready ? kUseActive : kUseInactive);
    // The button only looks inactive and still takes taps; the use handler then tells the player
    // what is wrong.
    mBtnUse->setParam("active", int64_t(ready ? 1 : 0));
    mLabBottomDes->setText(mIsSimple ? LanguageUtil::getLanguage(kProgressSimple, mSelected, mTotal)
                                     : LanguageUtil::getLanguage(kProgress, mSelected));
}

void ExchangeOptionalGiftView::onClickUseBtnHandler() {
    // Checked before the empty case, so no ticks out of three shows kNotEnough, not kNothing.
    if (!mIsSimple && mSelected != mTotal) {
        toast(LanguageUtil::getLanguage(kNotEnough));
        return;
    }
    if (mSelected == 0) {
        toast(LanguageUtil::getLanguage(kNothing));
        return;
    }
    std::vector<KeyValueVo> list;
    // Options without picks are left out: counts 2, 0, 1 give two pairs of template id and count.
    for (size_t i = 0; i < mShown; ++i) {
        if (mSelection[i] > 0) {
            list.emplace_back(mOptions[i].vo->getTid(), mSelection[i]);
        }
    }
    // The id and the list are gathered before closing, because deactive clears the record and the
    // counts.
    const int64_t id = mRecord ? mRecord->getId() : 0;
    app().globalEvents().dispatchEvent(Event::USE_OPTIONAL_GIFT_PROPS, id, list);
    close();
}

void ExchangeOptionalGiftView::onClickCancelBtnHandler() { close(); }

void ExchangeOptionalGiftView::resetView() {
    removeAllItem();
    mRecord.reset();
    mSource.reset();
}

// Empties every row made so far, not only those shown, and zeroes the totals. It serves setData,
// deactive and clearCache alike, so running it twice in a row must stay harmless.
void ExchangeOptionalGiftView::removeAllItem() {
    for (Option& o : mOptions) {
        o.item->setVisible(false);
        // The pool may be gone first at shutdown.
        if (PropsGrid* grid = PropsGrid::findItem(*o.item->seek<engine::Widget>("iconArea"))) {
            grid->cache();
        }
        o.vo.reset();
        o.position = 0;
        o.item->seek<engine::CheckBox>("cbMultiple")->setSelected(false);
        o.item->seek<engine::Label>("labNum")->setText("0");
        // Parks the row in the show area, ready for the next gift, before the list is emptied
        // below.
        mShowArea->addChild(o.item);
    }
    mTotal = 0;
    mSelected = 0;
    mSelection.clear();
    // With no rows shown, a late tap or pad answer fails its index check instead of reading the
    // cleared counts.
    mShown = 0;
    mLvItem->removeAllItems();
}

void ExchangeOptionalGiftView::clearCache() {
    BaseViewT104::clearCache();
    // Needs the rows, so it runs before they are dropped. The next setData clones new ones from
    // the template.
    removeAllItem();
    for (Option& o : mOptions) {
        o.hooks.clear();
        o.item->removeFromParent();
    }
    mOptions.clear();
}
