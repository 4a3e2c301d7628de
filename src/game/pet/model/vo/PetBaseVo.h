#pragma once
#include <cstdint>
#include <string>
#include <utility>

// A pet's template record, as far as it is read so far: its name and its monster head icon.
class PetBaseVo {
public:
    PetBaseVo(int64_t tid, std::string name, int64_t monsterIcon)
        : mTid(tid), mName(std::move(name)), mMonsterIcon(monsterIcon) {}
    int64_t getTid() const { return mTid; }
    const std::string& getName() const { return mName; }
    int64_t getMonsterIcon() const { return mMonsterIcon; }

private:
    int64_t mTid;
    std::string mName;
    int64_t mMonsterIcon;
};
