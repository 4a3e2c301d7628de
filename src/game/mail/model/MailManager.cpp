/*
 * Folds the server's mail records and replies into one sorted list and an id index that share the
 * same mail objects, then raises local events for listeners. Pages and pushed mails go through one
 * refresh-or-add step, detail and extraction replies change mails already held, and deletions
 * leave both containers. A pushed mail is taken once a first page has come.
 */
#include "game/mail/model/MailManager.h"

#include <algorithm>

#include "game/mail/model/MailConsts.h"
#include "game/mail/model/vo/MailVo.h"
#include "pt.pb.h"

// A total order, so the list is the same whatever order the records came in.
void MailManager::sortList() {
    // Send times 200, 100, 100 with ids 1, 5, 9 come out as ids 1, 9, 5.
    std::sort(mMailList.begin(), mMailList.end(), [](const auto& a, const auto& b) {
        if (a->getSendTime() != b->getSendTime()) {
            return a->getSendTime() > b->getSendTime();
        }
        return a->getId() > b->getId();
    });
}

// A held mail is refreshed in place, so its loaded detail and pointers kept elsewhere stay good;
// callers sort afterwards, since a new send time can move it.
std::shared_ptr<MailVo> MailManager::refreshOrAdd(const pt::pt_mail& record) {
    if (auto held = getVoById(record.id())) {
        held->parseListInfo(record);
        return held;
    }
    auto vo = std::make_shared<MailVo>();
    vo->parseListInfo(record);
    mMailIndex[record.id()] = vo;
    mMailList.insert(mMailList.begin(), vo);
    return vo;
}

void MailManager::parseListMsg(const google::protobuf::RepeatedPtrField<pt::pt_mail>& records) {
    mWasInit = true;
    // An empty page marks the end of paging; the flag stays set until a reset.
    if (records.empty()) {
        mWasGetAllList = true;
    }
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        refreshOrAdd(*it);
    }
    sortList();
    dispatchEvent(LocalEvent::LIST_CHANGE);
}

void MailManager::parseNewMailMsg(const pt::pt_mail& record) {
    // The first page brings it.
    if (!mWasInit) {
        return;
    }
    std::shared_ptr<MailVo> vo = refreshOrAdd(record);
    sortList();
    dispatchEvent(LocalEvent::NEW_MAIL, vo);
}

void MailManager::parseMailDetailInfoMsg(const pt::pt_mail_detail& record) {
    std::shared_ptr<MailVo> vo = getVoById(record.id());
    if (!vo) {
        return;
    }
    vo->parseDetailInfo(record);
    dispatchEvent(LocalEvent::MAIL_DETAIL_BACK, record.id());
}

void MailManager::parseExtractBackMsg(const std::vector<int64_t>& ids) {
    for (int64_t id : ids) {
        std::shared_ptr<MailVo> vo = getVoById(id);
        // Skipping mails already taken keeps a repeated id from raising the event twice.
        if (!vo || vo->getState() == MailConsts::State::WasGet) {
            continue;
        }
        vo->setState(MailConsts::State::WasGet);
        dispatchEvent(LocalEvent::EXTRACT_ATTACH_SUCCESS, id);
    }
}

void MailManager::parseDeleteBackMsg(const std::vector<int64_t>& ids) {
    for (int64_t id : ids) {
        auto it = std::find_if(mMailList.begin(), mMailList.end(), [id](const auto& vo) { return vo->getId() == id; });
        if (it != mMailList.end()) {
            mMailList.erase(it);
        }
        mMailIndex.erase(id);
    }
    dispatchEvent(LocalEvent::DELETE_MAIL_BACK, ids);
}

void MailManager::setUnReadNum(int64_t num) {
    if (num != mUnReadNum) {
        mUnReadNum = num;
        dispatchEvent(LocalEvent::UNREAD_NUM_CHANGE);
    }
}

void MailManager::setUnReceiveNum(int64_t num) {
    if (num != mUnReceiveNum) {
        mUnReceiveNum = num;
        dispatchEvent(LocalEvent::UNRECEIVE_NUM_CHANGE);
    }
}

std::shared_ptr<MailVo> MailManager::getVoById(int64_t id) const {
    auto it = mMailIndex.find(id);
    return it == mMailIndex.end() ? nullptr : it->second;
}

// Relies on the sorted order, which puts the oldest mail last.
int64_t MailManager::getListLastId() const { return mMailList.empty() ? 0 : mMailList.back()->getId(); }

void MailManager::resetData() {
    mMailList.clear();
    mMailIndex.clear();
    // Zeroed past the setters, so a later pushed count of 0 raises no event either.
    mUnReadNum = 0;
    mUnReceiveNum = 0;
    mWasGetAllList = false;
    mWasInit = false;
}
