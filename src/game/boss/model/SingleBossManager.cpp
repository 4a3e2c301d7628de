#include "game/boss/model/SingleBossManager.h"

#include <algorithm>
#include <map>
#include <utility>

#include "SingleBossProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/boss/model/BossManager.h"
#include "game/props/model/vo/PropsVo.h"

void SingleBossManager::parseBossDropInfoMsg(const SingleBossProtocol::SC_SELF_BOSS_DEPOT_UPDATE& msg) {
    std::vector<std::shared_ptr<PropsVo>>& list = mDropList[msg.type()];
    auto sameKind = [](const PropsVo& a, const PropsVo& b) {
        return a.getTid() == b.getTid() && a.getColor() == b.getColor();
    };
    // New entries wait in a batch so that a record never merges into one of its own packet
    // that is not a normal item.
    std::vector<std::shared_ptr<PropsVo>> batch;
    for (const PropsProtocol::pt_bag_props& record : msg.list()) {
        auto item = std::make_shared<PropsVo>();
        item->setPropsMsgData(record);
        if (item->getIsNormalProps()) {
            auto same = [&](const std::shared_ptr<PropsVo>& e) { return sameKind(*e, *item); };
            auto listed = std::find_if(list.begin(), list.end(), same);
            if (listed != list.end()) {
                (*listed)->setCount((*listed)->getCount() + item->getCount());
                continue;
            }
            auto waiting = std::find_if(batch.begin(), batch.end(), same);
            if (waiting != batch.end()) {
                (*waiting)->setCount((*waiting)->getCount() + item->getCount());
                continue;
            }
        }
        batch.push_back(std::move(item));
    }
    list.insert(list.end(), batch.begin(), batch.end());
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->getColor() > b->getColor(); });
    ctx().modules().get<BossManager>().dispatchEvent(BossManager::LocalEvent::DROP_UPDATE, int(msg.type()));
}
