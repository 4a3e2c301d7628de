#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pt {
class pt_camp_event;
}

// One entry of the faction event log: a language text, the texts for its places and a link.
class CampEventInfoVo {
public:
    void parseServerData(const pt::pt_camp_event& record);

    int64_t getEventTime() const { return mEventTime; }
    int64_t getLangId() const { return mLangId; }
    const std::vector<std::string>& getParamList() const { return mParamList; }
    // An `EventFuncType`; `CampLand` links the first parameter's station.
    int64_t getEventType() const { return mEventType; }
    const std::vector<int64_t>& getEventTypeParams() const { return mEventTypeParams; }
    // The language text with the parameters in its places; places without a parameter stay.
    std::string getText() const;

    void setEventTime(int64_t v) { mEventTime = v; }
    void setLangId(int64_t v) { mLangId = v; }
    void setParamList(std::vector<std::string> v) { mParamList = std::move(v); }

private:
    int64_t mEventTime = 0;
    int64_t mLangId = 0;
    std::vector<std::string> mParamList;
    int64_t mEventType = 0;
    std::vector<int64_t> mEventTypeParams;
};
