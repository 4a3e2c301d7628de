/*
 * Lists an actor's buffs or debuffs, or one tapped buff, with icon, name, description and time
 * left. setData stores the arguments and builds the rows, then a timer refreshes the remaining
 * times and rebuilds the list once a shown buff runs out. The actor is held only weakly, so every
 * build and tick copes with its disappearance, and the tip closes itself when no row is left.
 */
#include "game/tip/view/BuffDetailTipsView.h"

#include <algorithm>
#include <cctype>

#include "core/common/AppContext.h"
#include "core/global/GameManager.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/buff/model/vo/BuffVo.h"
#include "game/scene/URLManager.h"
#include "game/scene/vo/LivethingVo.h"

namespace {

int64_t now() { return AppContext::current().gameManager().getClientTime(); }

// An end time of 0 or less means the buff does not run out; one that ends exactly now is already
// over.
bool isOver(const BuffVo& buff, int64_t at) { return buff.getEndTime() > 0 && buff.getEndTime() <= at; }

} // namespace

std::string BuffDetailTipsView::leftText(const BuffVo& buff, int64_t at) {
    if (buff.getEndTime() <= 0) {
        return {};
    }
    // With an end time of 100, a reading of 40 formats 60, and a reading of 105 is held at 0
    // rather than going negative.
    return "剩余" + TimeUtil::secondNormalTime(std::max<int64_t>(0, buff.getEndTime() - at));
}

std::string BuffDetailTipsView::desMarkup(std::string_view des) {
    std::string out;
    std::string_view rest = des;
    while (!rest.empty()) {
        const size_t open = rest.find('[');
        // A span opens with six hex digits in brackets; the size test comes first so that reading
        // the closing bracket stays inside the text.
        const bool span = open != std::string_view::npos && open + 8 <= rest.size() && rest[open + 7] == ']' &&
                          std::all_of(rest.begin() + static_cast<ptrdiff_t>(open) + 1,
                                      rest.begin() + static_cast<ptrdiff_t>(open) + 7,
                                      [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
        const size_t close = span ? rest.find("[-]", open + 8) : std::string_view::npos;
        if (!span || close == std::string_view::npos) {
            // When the next bracket starts no complete span, the whole remainder is escaped as
            // plain text and the loop ends.
            out += HtmlUtil::escape(rest);
            break;
        }
        out += HtmlUtil::escape(rest.substr(0, open));
        const std::string colour = "#" + std::string(rest.substr(open + 1, 6));
        // In "a[ff0000]b[-]c" the opening bracket is at 1 and the end mark at 10, so one character
        // from 9 is coloured #ff0000, and dropping 13 characters leaves "c". The text is escaped
        // before the colour markup is wrapped around it, which keeps that markup intact.
        out += HtmlUtil::color(HtmlUtil::escape(rest.substr(open + 8, close - open - 8)), colour);
        rest.remove_prefix(close + 3);
    }
    return out;
}

void BuffDetailTipsView::configUI() {
    TipsBaseView::configUI();
    mLvBuff = getWidget<engine::ListView>("lvBuff");
    mTemplateBuff = getWidget("templateBuff");
    mTemplateBuff->setVisible(false);
}

void BuffDetailTipsView::active(const ViewArgs& args) {
    TipsBaseView::active(args);
    // An empty tip needs no timer: showTips closes it as soon as the open call returns.
    if (!isEmpty()) {
        setTimer(1, [this] { onTick(); });
    }
}

bool BuffDetailTipsView::deactive() {
    const bool was = TipsBaseView::deactive();
    // The tick reads and rebuilds the rows, so it stops before they are cleared.
    clearTimer();
    mLvBuff->removeAllItems();
    mRows.clear();
    mArgs = {};
    return was;
}

bool BuffDetailTipsView::setData(const ViewArgs& args) {
    const Args* data = dataOf<Args>(args);
    mArgs = data ? *data : Args{};
    buildRows();
    return !mRows.empty();
}

void BuffDetailTipsView::buildRows() {
    mLvBuff->removeAllItems();
    mRows.clear();
    const std::shared_ptr<const LivethingVo> vo = mArgs.vo.lock();
    // Checked before the tapped buff too: once the actor is gone, nothing is listed.
    if (!vo) {
        return;
    }
    std::vector<std::shared_ptr<const BuffVo>> buffs;
    if (mArgs.buff) {
        buffs.push_back(mArgs.buff);
    } else {
        buffs = mArgs.isDebuff ? vo->getDebuffShowList() : vo->getBuffShowList();
    }
    const int64_t at = now();
    for (const auto& buff : buffs) {
        if (!buff || isOver(*buff, at)) {
            continue;
        }
        Row row{buff, mTemplateBuff->clone()};
        // The template itself stays hidden, so the copy is shown explicitly.
        row.ui->setVisible(true);
        row.ui->seek<engine::Picture>("imgIcon")->loadTexture(
            URLManager::getBuffBigIconURL(std::to_string(buff->getIcon())));
        row.ui->seek<engine::Label>("labName")->setText(std::string(buff->getName()));
        row.ui->seek<engine::RichLabel>("rlblDes")->setText(desMarkup(buff->getDes()));
        row.ui->seek<engine::Label>("labTime")->setText(leftText(*buff, at));
        mLvBuff->pushBackItem(row.ui);
        mRows.push_back(std::move(row));
    }
    mLvBuff->doLayout();
}

void BuffDetailTipsView::onTick() {
    const int64_t at = now();
    // Without an expiry only the time labels change; a buff the actor gains meanwhile appears at
    // the next rebuild.
    const bool gone = mArgs.vo.expired() ||
                      std::any_of(mRows.begin(), mRows.end(), [at](const Row& row) { return isOver(*row.buff, at); });
    if (gone) {
        buildRows();
        if (mRows.empty()) {
            close();
            return;
        }
    }
    for (const Row& row : mRows) {
        row.ui->seek<engine::Label>("labTime")->setText(leftText(*row.buff, at));
    }
}
