/*
 * Adds a count strip, a dimming mask and an add button to the base item cell. Both data setters
 * end in setDataByPropsBaseVo, which lets the base fill the cell, stores the owned and needed
 * counts and has updateNeedCon write them as coloured text. The widgets are built in configUI and
 * must exist before data is set or the cell is reset, as those methods use them without a check.
 */
#include "game/common/GrowPropsGrid.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/message/Message.h"
#include "game/props/model/PropsManager.h"

namespace {

constexpr const char* kBg = "common2.Bg_15.png";
constexpr double kBgAlpha = 0.45;

} // namespace

void GrowPropsGrid::configUI() {
    // The base goes first, since its mIconArea is measured and filled from here on.
    PropsGrid::configUI();
    const engine::Size area = mIconArea->getSize();
    // Aligned to the area's bottom centre, 2 above it.
    const engine::Vector2 bottom{area.width / 2, area.height - 2};
    const engine::Vector2 centre{area.width / 2, area.height / 2};

    mNeedNumBg = engine::Picture::create("imgNumBg");
    mNeedNumBg->loadTexture(kBg);
    mNeedNumBg->setOpacity(kBgAlpha);
    mNeedNumBg->setSize({80, 20});
    mNeedNumBg->setAnchorPoint({0.5, 1});
    mNeedNumBg->setPosition(bottom);
    mNeedNumBg->setTouchEnabled(false);
    mNeedNumBg->setVisible(false);
    mIconArea->addChild(mNeedNumBg, 5);

    mMaskImg = engine::Picture::create("imgMask");
    mMaskImg->loadTexture(kBg);
    mMaskImg->setOpacity(kBgAlpha);
    mMaskImg->setSize({80, 80});
    mMaskImg->setAnchorPoint({0.5, 0.5});
    mMaskImg->setPosition({centre.x, centre.y - 2});
    mMaskImg->setTouchEnabled(false);
    mMaskImg->setVisible(false);
    // Order 4 puts the mask below the strip and the add button at 5, and the count text at 6 lies
    // over its strip, so dimming the icon leaves the numbers readable.
    mIconArea->addChild(mMaskImg, 4);

    mAddBtn = engine::Button::create("btnPic");
    mAddBtn->loadTextures("common2.Icon_20.png");
    mAddBtn->setSize({40, 40});
    mAddBtn->setAnchorPoint({0.5, 0.5});
    mAddBtn->setPosition(centre);
    mAddBtn->setTouchEnabled(true);
    mAddBtn->setVisible(false);
    mIconArea->addChild(mAddBtn, 5);
    // The button can outlive the cell, so the handler checks the token before it uses this.
    mAddBtn->connect(engine::WidgetEvents::Clicked, [this, token = lifetimeToken()](const engine::WidgetEvent&) {
        if (!token.expired()) {
            onBuyItemHandler();
        }
    });

    mNeedNumLab = engine::RichLabel::create("labelNeedCount");
    mNeedNumLab->setFontSize(18);
    mNeedNumLab->setSize({84, 20});
    mNeedNumLab->setAnchorPoint({0.5, 1});
    mNeedNumLab->setPosition(bottom);
    mIconArea->addChild(mNeedNumLab, 6);
}

void GrowPropsGrid::setDataByTid(int64_t tid, std::optional<int64_t> num, std::optional<int> tipsSourceType,
                                 std::optional<int64_t> needNum) {
    // None, 0 or a negative type keeps the one set earlier, which also survives reset.
    if (tipsSourceType && *tipsSourceType > 0) {
        mTipsSourceType = tipsSourceType;
    }
    const PropsBaseVo* vo = AppContext::current().modules().get<PropsManager>().getPropsBaseVoByTid(tid);
    setDataByPropsBaseVo(vo, num, std::nullopt, std::nullopt, needNum);
}

void GrowPropsGrid::setDataByPropsBaseVo(const PropsBaseVo* vo, std::optional<int64_t> num,
                                         std::optional<int> tipsSource, std::optional<int> trigger,
                                         std::optional<int64_t> needNum) {
    PropsGrid::setDataByPropsBaseVo(vo, num, tipsSource, trigger);
    // A count that is not given becomes 0, so the strip still shows a full pair of numbers.
    mNum = num.value_or(0);
    mNeedNum = needNum.value_or(0);
    updateNeedCon();
    // Comes after the base call, which may show its own count label; the owned count is already in
    // the strip.
    mLblNum->setVisible(false);
}

void GrowPropsGrid::updateNeedCon() {
    mNeedNumBg->setVisible(true);
    std::string text = "<font color = '";
    // The comparison is strict: 4 of 5 takes kShortColour, while 5 of 5 takes kEnoughColour, as
    // does 0 of 0 when no counts were given.
    text += mNum < mNeedNum ? kShortColour : kEnoughColour;
    text += "'>";
    text += numberToText(mNum);
    text += "</font>/<font color = '";
    text += kNeedColour;
    text += "'>";
    text += numberToText(mNeedNum);
    text += "</font>";
    mNeedNumLab->setText(std::move(text));
}

void GrowPropsGrid::onBuyItemHandler() {
    AppContext::current().modules().get<Message>().show(LanguageUtil::getLanguage(kBuyText));
}

void GrowPropsGrid::reset() {
    PropsGrid::reset();
    // The next updateNeedCon brings the strip back, but the mask and the button stay hidden until
    // the window shows them again.
    mAddBtn->setVisible(false);
    mMaskImg->setVisible(false);
    mNeedNumBg->setVisible(false);
}
