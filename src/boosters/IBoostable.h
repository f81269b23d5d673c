#pragma once
// Something a timed booster lifts to the top of its table while the booster runs.

class IBoostable {
public:
    virtual ~IBoostable() = default;

    virtual void StartBooster() = 0;
    virtual void StopBooster() = 0;
};
