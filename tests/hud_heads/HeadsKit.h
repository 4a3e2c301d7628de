/*
 * Builds buffs for the head tests by parsing a one-row configuration table for each and pairing it
 * with a server message that sets only the end time.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/global/ConfigParser.h"
#include "core/global/ConfigView.h"
#include "game/buff/model/vo/BuffBaseVo.h"
#include "game/buff/model/vo/BuffVo.h"

// The server time the head tests start at.
inline constexpr int64_t kNow = 1'700'000'000;

// Buffs of a given duration and end, over configuration rows of their own.
struct BuffKit {
    // The buffs' configuration views are built on pointers into these documents, so the kit must
    // outlive them.
    std::vector<std::unique_ptr<cfg::Document>> tables;

    // Units differ: durationMs is in milliseconds, endTime in server seconds such as kNow + 4.
    std::shared_ptr<const BuffVo> make(int64_t tid, int64_t durationMs, int64_t endTime) {
        cfg::ParseError why;
        auto table = cfg::parseTableFile("buff_data",
                                         "return { time = " + std::to_string(durationMs) +
                                             ", icon = " + std::to_string(tid) + ", kind = 1 }",
                                         why);
        auto vo = std::make_shared<BuffVo>();
        vo->setBuffBaseVo(BuffBaseVo(tid, cfg::View(&table->root().tableValue(), "buff_data", "[1]")));
        BuffMsgVo msg;
        msg.time = endTime;
        vo->setBuffMsgVo(msg);
        tables.push_back(std::move(table));
        return vo;
    }
};
