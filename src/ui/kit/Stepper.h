#pragma once

class Image;

/// The rule of a number between two arrows: it moves by one, does not wrap, and an arrow at its end is greyed.
struct Stepper {
    int Lowest = 0;
    int Highest = 0;

    /// With the select sound. False, and silent, at an end.
    bool Step(int& value, int by) const;
    void TintArrows(int value, Image& down, Image& up) const;
};
