/*
 * Adds score, attributes, suit lines and an optional comparison piece to the item tip. setData
 * stores the opener's values and passes the item to the inherited `showItem`; `showDetail` fills
 * the equipment widgets from the hooks' info, and `onPlaced` sets the comparison panel beside the
 * main one. The two text builders are static and depend only on the info given, so other tips can
 * use them.
 */
#include "game/tip/view/NormalEquipsTipsView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/NumberText.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "game/att/AttConst.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/tip/TipHooks.h"

namespace {

constexpr const char* kLit = "#00ff00";
constexpr const char* kUnlit = "#999999";

std::optional<TipsEquipInfo> infoOf(const PropsVo& item) {
    const TipHooks* h = AppContext::current().modules().find<TipHooks>();
    // Missing hooks and an unset hook both give no info, which callers show as blank lines.
    return h && h->getEquipInfo ? h->getEquipInfo(item) : std::nullopt;
}

void appendAtts(std::string& out, const TipsEquipInfo::Atts& atts) {
    for (const KeyValueVo& att : atts) {
        // A break goes before each line but the first, so two attributes give one break and none
        // trails. The caller's text must start empty for that.
        if (!out.empty()) {
            out += "<br/>";
        }
        out += AttConst::getAttStr(att.getKey()) + " " +
               AttConst::autoConvertAttValueStr(att.getKey(), static_cast<double>(att.getValue()));
    }
}

} // namespace

std::string NormalEquipsTipsView::attText(const TipsEquipInfo& info) {
    std::string out;
    appendAtts(out, info.atts);
    return out;
}

std::string NormalEquipsTipsView::suitText(const TipsEquipInfo& info) {
    // Without a name and tiers there is no suit, and the heading with its counts is left out as
    // well.
    if (info.suitName.empty() && info.suitTiers.empty()) {
        return {};
    }
    // The name is escaped because it is placed inside markup; the lit colour covers the whole
    // heading.
    std::string out = HtmlUtil::color(HtmlUtil::escape(info.suitName) + "（" + numberToText(info.suitPieces) + "/" +
                                          numberToText(info.suitSize) + "）",
                                      kLit);
    for (const TipsEquipInfo::SuitTier& tier : info.suitTiers) {
        std::string atts;
        appendAtts(atts, tier.atts);
        // With 3 pieces worn, the tier of 2 is lit and the tier of 4 is grey.
        out += "<br/>" + HtmlUtil::color("[" + numberToText(tier.num) + "件] " + atts,
                                         info.suitPieces >= tier.num ? kLit : kUnlit);
    }
    return out;
}

void NormalEquipsTipsView::configUI() {
    PropsTipsView::configUI();
    mLabScore = getWidget<engine::Label>("labScore");
    mRlblAtt = getWidget<engine::RichLabel>("rlblAtt");
    mRlblSuit = getWidget<engine::RichLabel>("rlblSuit");
    mImgCom = getWidget("imgCom");
    mLabComName = getWidget<engine::Label>("labComName");
    mLabComScore = getWidget<engine::Label>("labComScore");
    mRlblComAtt = getWidget<engine::RichLabel>("rlblComAtt");
}

void NormalEquipsTipsView::active(const ViewArgs& args) { PropsTipsView::active(args); }

bool NormalEquipsTipsView::deactive() {
    const bool was = PropsTipsView::deactive();
    mCompared.reset();
    return was;
}

bool NormalEquipsTipsView::setData(const ViewArgs& args) {
    const Args* data = dataOf<Args>(args);
    mPlayerId = data ? data->playerId : 0;
    mSourceType = data ? data->sourceType : 0;
    // Dropped before the new item is shown, because `showDetail` looks up a comparison for one tip
    // source only and would otherwise keep the last piece.
    mCompared.reset();
    if (!data) {
        return showItem({});
    }
    return showItem({data->item, data->tipsSource, data->isShowAccessBtn,
                     data->sourceType == PropsConst::SourceType::Chat});
}

void NormalEquipsTipsView::showDetail(const PropsVo& item) {
    const std::optional<TipsEquipInfo> info = infoOf(item);
    // Without info the score is hidden and the texts are emptied, so nothing of an earlier item
    // remains.
    mLabScore->setVisible(info.has_value());
    mLabScore->setText(info ? "评分：" + numberToText(info->score) : std::string());
    mRlblAtt->setText(info ? attText(*info) : std::string());
    mRlblSuit->setText(info ? suitText(*info) : std::string());

    // Beside a piece seen from a link, the own piece of that slot.
    if (getTipsSource() == TipsConst::PropsTipsSource::JustLookHaveCom) {
        const TipHooks* h = AppContext::current().modules().find<TipHooks>();
        mCompared = h && h->getWornEquipLike ? h->getWornEquipLike(item) : nullptr;
    }
    // Null for other sources, for an unset hook, or when the hook finds no worn piece; the panel
    // is then hidden and its old texts do not matter.
    mImgCom->setVisible(mCompared != nullptr);
    if (mCompared) {
        const std::optional<TipsEquipInfo> own = infoOf(*mCompared);
        mLabComName->setText(std::string(mCompared->getName()));
        mLabComName->setTextColor(Color::convertToColor(mCompared->getColorStrForLabel()));
        // The worn piece may lack info of its own: its name still shows, with score and attributes
        // blank.
        mLabComScore->setText(own ? "评分：" + numberToText(own->score) : std::string());
        mRlblComAtt->setText(own ? attText(*own) : std::string());
    }
}

void NormalEquipsTipsView::onPlaced() {
    // The base places its part first, as the comparison panel is set relative to it. The
    // visibility read next is what `showDetail` set.
    PropsTipsView::onPlaced();
    if (mImgCom->isVisible()) {
        placeBeside(*mImgCom, true);
    }
}
