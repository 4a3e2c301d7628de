#pragma once

// What the figure frame asks of a growth line's manager.
class IGrowthLine {
public:
    virtual ~IGrowthLine() = default;
    // Whether the line's initial data has come from the server.
    virtual bool getIsRecInitData() const = 0;
    virtual void calRedPoints() = 0;
};
