#pragma once
#include <cstdint>
#include <string>
#include <utility>

// A pet the player owns, as far as it is read so far: its instance id and template.
class PetVo {
public:
    PetVo(int64_t id, int64_t tid) : mId(id), mTid(tid) {}

    int64_t getId() const { return mId; }
    int64_t getTid() const { return mTid; }

    // What the player head shows of a pet: level, name, portrait icon, quality colour, hit
    // points and the server time (epoch seconds) a dead pet comes back at.
    struct Show {
        int64_t lv = 0;
        std::string name;
        int64_t monsterIcon = 0;
        int64_t color = 0;
        int64_t hp = 0;
        int64_t maxHp = 0;
        int64_t reliveTime = 0;
    };
    PetVo(int64_t id, int64_t tid, Show show) : mId(id), mTid(tid), mShow(std::move(show)) {}
    int64_t getLv() const { return mShow.lv; }
    const std::string& getName() const { return mShow.name; }
    int64_t getMonsterIcon() const { return mShow.monsterIcon; }
    int64_t getColor() const { return mShow.color; }
    int64_t getHp() const { return mShow.hp; }
    int64_t getMaxHp() const { return mShow.maxHp; }
    int64_t getReliveTime() const { return mShow.reliveTime; }
    void setHp(int64_t hp) { mShow.hp = hp; }
    void setReliveTime(int64_t t) { mShow.reliveTime = t; }

private:
    int64_t mId;
    int64_t mTid;
    Show mShow;
};
