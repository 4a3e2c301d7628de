#pragma once

// What the month-card letter window offers the popup queue: the card it announces.
class MoonCardLetter {
public:
    virtual void setIType(int cardType) = 0;

protected:
    ~MoonCardLetter() = default;
};
