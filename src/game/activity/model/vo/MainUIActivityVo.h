#pragma once
#include <cstdint>
#include <optional>

// One element of the HUD's activity entry: a limited activity (type 2) or a random encounter
// (type 4), with its icon number, open time, state, sub-state and counts (0 until the server
// sends them; a maximum of 0 shows no count).
class MainUIActivityVo {
public:
    struct Data {
        int64_t type = 2;
        int64_t id = 0;
        int64_t icon = 0;
        int64_t subState = 0;
        int64_t curCount = 0;
        int64_t maxCount = 0;
        int64_t openTime = 0;
        int64_t state = 0;
    };
    MainUIActivityVo() = default;
    explicit MainUIActivityVo(Data d) : mD(d) {}
    virtual ~MainUIActivityVo() = default;
    MainUIActivityVo(const MainUIActivityVo&) = default;
    MainUIActivityVo& operator=(const MainUIActivityVo&) = default;

    int64_t getType() const { return mD.type; }
    void setType(int64_t type) { mD.type = type; }
    int64_t getId() const { return mD.id; }
    int64_t getIcon() const { return mD.icon; }
    void setIcon(int64_t icon) { mD.icon = icon; }
    int64_t getOpenTime() const { return mD.openTime; }
    void setOpenTime(int64_t time) { mD.openTime = time; }
    int64_t getState() const { return mD.state; }
    void setState(int64_t state) { mD.state = state; }
    int64_t getSubState() const { return mD.subState; }
    void setSubState(int64_t subState) { mD.subState = subState; }
    int64_t getCurCount() const { return mD.curCount; }
    // An absent count keeps the one held.
    void setCurCount(std::optional<int64_t> count) { mD.curCount = count.value_or(mD.curCount); }
    int64_t getMaxCount() const { return mD.maxCount; }
    void setMaxCount(std::optional<int64_t> count) { mD.maxCount = count.value_or(mD.maxCount); }

protected:
    void setId(int64_t id) { mD.id = id; }

private:
    Data mD;
};
