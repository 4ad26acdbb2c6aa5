/*
 * Holds the pending choice in private counters, so each attribute handler comes down to one Give
 * call with a counter and a step.
 */
#pragma once

#include "ui/kit/UIWindow.h"

class Label;

/// Spends the hero's unspent points on its attributes, one or five at a time; nothing counts until they are applied.
class UILevelUpPopup : public UIWindow {
public:
    // The most that one big step hands out; Give lowers it when fewer points remain.
    static constexpr int POINTS_PER_BIG_STEP = 5;

    Ref<Label> AvailableText;
    Ref<Label> StrengthText;
    Ref<Label> AgilityText;
    Ref<Label> IntelligenceText;
    Ref<Label> VitalityText;
    Event<> onApplyClicked;
    Event<> onCancelClicked;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void IncreaseStrength() { Give(_addStr, 1); }
    void IncreaseAgility() { Give(_addAgi, 1); }
    void IncreaseIntelligence() { Give(_addInt, 1); }
    void IncreaseVitality() { Give(_addVit, 1); }
    void IncreaseStrength5() { Give(_addStr, POINTS_PER_BIG_STEP); }
    void IncreaseAgility5() { Give(_addAgi, POINTS_PER_BIG_STEP); }
    void IncreaseIntelligence5() { Give(_addInt, POINTS_PER_BIG_STEP); }
    void IncreaseVitality5() { Give(_addVit, POINTS_PER_BIG_STEP); }
    void ApplyClicked();
    void CancelClicked() { CloseWithSound(onCancelClicked); }

private:
    void Give(int& added, int points);
    void Redraw();

    // What would remain after applying. From the first frame on, each point taken from here is
    // added to one of the four counters below, so their sum stays the same.
    int _tmpAvailablePoints = 0;
    int _addStr = 0;
    int _addAgi = 0;
    int _addInt = 0;
    int _addVit = 0;
};
