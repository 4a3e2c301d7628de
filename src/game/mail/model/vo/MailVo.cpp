/*
 * Copies the server's records into one mail object: the summary on each list record, and the
 * detail, which replaces the earlier content and attachments when it comes again.
 */
#include "game/mail/model/vo/MailVo.h"

#include <algorithm>

#include "game/mail/model/MailConsts.h"
#include "game/props/model/vo/PropsVo.h"
#include "pt.pb.h"

// Content and attachments are not touched, so refreshing a mail keeps its loaded detail.
void MailVo::parseListInfo(const pt::pt_mail& record) {
    mId = record.id();
    mState = record.state();
    mHasAttach = record.is_has_attach() == 1;
    mSendTime = record.send_time();
    mTitle = record.title();
    mExpireTime = record.expire_time();
    mSendId = record.send_id();
    mSendName = record.send_name();
}

void MailVo::parseDetailInfo(const pt::pt_mail_detail& record) {
    // A mail in state WasGet keeps that state.
    if (mState == MailConsts::State::UnRead) {
        mState = MailConsts::State::WasRead;
    }
    mContent = record.content();
    std::vector<const PropsProtocol::pt_bag_props*> sorted;
    sorted.reserve(record.attach_list_size());
    for (const auto& item : record.attach_list()) {
        sorted.push_back(&item);
    }
    // Equal colours keep the server's order; the pointers hold while the record lives.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto* a, const auto* b) { return a->color() > b->color(); });
    mAttachList.clear();
    for (const auto* item : sorted) {
        auto vo = std::make_shared<PropsVo>();
        // An attachment lies in no store.
        vo->setPropsBagMsgData(*item, 0);
        mAttachList.push_back(std::move(vo));
    }
    mMoneyType = record.money_type();
    mMoneyCount = record.money_count();
    mHasDetailInfo = true;
}
