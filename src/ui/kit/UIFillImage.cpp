/*
 * Refresh records the fill that shows now and the share to reach, and OnFrame interpolates between
 * them until FillTime has passed, while Reset writes the share at once and stops a running change.
 */
#include "ui/kit/UIFillImage.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace {

// A maximum of zero or less gives an empty fill instead of a division, and 150 of 100 is held to
// 1.
float ShareOf(float currentValue, float maxValue) {
    return maxValue > 0 ? Clamp01(currentValue / maxValue) : 0;
}

} // namespace

void UIFillImage::Describe(Fields& fields) {
    fields("FillTime", FillTime);
}

void UIFillImage::OnFrame() {
    if (!_isChanging)
        return;
    _timer += Time::Delta();
    _isChanging = _timer < FillTime;
    // The last step writes the end value itself, so no rounding remains, and a FillTime of 0 does
    // not reach the division.
    Fill() = _isChanging ? Lerp(_startFillValue, _endFillValue, _timer / FillTime) : _endFillValue;
}

void UIFillImage::Refresh(float currentValue, float maxValue) {
    _timer = 0;
    _startFillValue = Fill();
    _endFillValue = ShareOf(currentValue, maxValue);
    _isChanging = true;
}

void UIFillImage::Reset(float currentValue, float maxValue) {
    Fill() = ShareOf(currentValue, maxValue);
    _isChanging = false;
}

float& UIFillImage::Fill() const {
    return GetNode().Require<Image>().Fill;
}
