/*
 * Turns walking speed into a camera offset by moving a time along the Sway curve and wrapping it
 * at the curve's end.
 */
#include "engine/physics/HeadBob.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

void HeadBob::Describe(Fields& fields) {
    fields("Sway", Sway);
    fields("Range", Range);
}

void HeadBob::Setup(const Vec3& restPosition, float interval) {
    _restPosition = restPosition;
    _interval = interval;
}

Vec3 HeadBob::Advance(float speed) {
    const float period = Sway.EndTime();
    if (period <= 0)
        return _restPosition;
    // With an _interval of 2, 3 metres walked add 1.5.
    _time = std::fmod(_time + speed * Time::Delta() / _interval, period);
    return _restPosition +
           Vec3(Sway.Evaluate(_time) * Range.x, Sway.Evaluate(std::fmod(2 * _time, period)) * Range.y, 0);
}
