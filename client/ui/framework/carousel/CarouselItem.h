#pragma once

#include "client/core/Client.h"
#include "engine/scene/Component.h"

namespace client {

class CarouselItem : public Component {
public:
    virtual void SetItemDepth(float /*depthCurveValue*/, int /*depthFactor*/, int /*itemCount*/) {}
    virtual void SetSelectState(bool /*isCenter*/) {}
    // Brings this item to the centre.
    virtual void OnClickCarouselItem();

    // Its index in the carousel's list, its rank from the left, and its offset along the curves.
    int curveOffSetIndex = 0;
    int curRealIndex = 0;
    float dCurveCenterOffset = 0;

protected:
    virtual void OnAwake() {}
    virtual void OnStart() {}

private:
    void OnCreated() final { OnAwake(); }
    void OnFirstFrame() final { OnStart(); }
};

// An item on a canvas, chosen by the Button on its object.
class UICarouselItem final : public CarouselItem {
public:
    void SetItemDepth(float depthCurveValue, int depthFactor, int itemCount) override;

private:
    void OnStart() override;
};

class AltCarouselItem final : public CarouselItem {};

} // namespace client
