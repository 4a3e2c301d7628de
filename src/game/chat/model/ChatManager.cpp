#include "game/chat/model/ChatManager.h"

#include <algorithm>

#include "core/global/ModulesDefine.h"
#include "game/chat/ChatConsts.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"

void ChatManager::addMessage(Record message) {
    if (!message) {
        return;
    }
    const bool laba = message->channel == ChatConsts::Channels::Laba;
    const int64_t channel = laba ? ChatConsts::Channels::World : message->channel;
    mRecent.push_back({message, channel});
    const auto kept =
        std::count_if(mRecent.begin(), mRecent.end(), [&](const RecentEntry& e) { return e.channel == channel; });
    if (static_cast<size_t>(kept) > ChatConsts::MAIN_SHOW_MAX_NUM) {
        auto oldest =
            std::find_if(mRecent.begin(), mRecent.end(), [&](const RecentEntry& e) { return e.channel == channel; });
        mRecent.erase(oldest);
    }
    if (laba) {
        mLaba = message;
    }
    dispatchEvent(LocalEvent::NEW_MESSAGE, message, channel);
    if (laba) {
        dispatchEvent(LocalEvent::NEW_LABA);
    }
}

void ChatManager::clearChannelMessage(int64_t channel) {
    std::erase_if(mRecent, [&](const RecentEntry& e) { return e.channel == channel; });
    dispatchEvent(LocalEvent::CLEAR_CHANNEL_MESSAGE, channel);
}

std::vector<ChatManager::RecentEntry> ChatManager::getRecentMessageList(std::optional<int64_t> channel) const {
    std::vector<RecentEntry> out;
    for (const RecentEntry& e : mRecent) {
        if (!channel || *channel == ChatConsts::Channels::All || e.channel == *channel) {
            out.push_back(e);
        }
    }
    return out;
}

void ChatManager::reset() {
    mRecent.clear();
    mLaba.reset();
}

bool ChatManager::checkChannelIsShow(int64_t channel) const {
    const ModuleOpenManager& unlock = ctx().modules().get<ModuleOpenManager>();
    if (channel == ChatConsts::Channels::Camp) {
        return unlock.getIsModuleOpenByTid(ModuleOpenConst::FunctionId::Forces);
    }
    if (channel == ChatConsts::Channels::Team) {
        return unlock.getIsModuleOpenByTid(ModuleOpenConst::FunctionId::Team);
    }
    return true;
}
