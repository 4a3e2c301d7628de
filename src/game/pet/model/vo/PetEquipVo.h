#pragma once
#include <cstdint>
#include <string>

// A pet-equipment item: its template and its level.
class PetEquipVo {
public:
    // The template, as far as it is read so far.
    struct Base {
        int64_t tid = 0;
        std::string name;
        // The item quality (`PropsConst::ColorType`).
        int64_t color = 0;
        // The pet position it is worn on; 0 for a material.
        int64_t petPos = 0;
    };
    PetEquipVo(const Base& base, int64_t lv) : mBase(base), mLv(lv) {}

    int64_t getTid() const { return mBase.tid; }
    const std::string& getName() const { return mBase.name; }
    int64_t getColor() const { return mBase.color; }
    int64_t getPetPos() const { return mBase.petPos; }
    int64_t getLv() const { return mLv; }

private:
    Base mBase;
    int64_t mLv = 0;
};
