#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

class Image;
class Label;

/// A numbered key that turns a grid or a popup to one of its pages. Its touch key sits on the same node.
class UIPageButton : public Component {
public:
    /// From 1.
    int PageNumber = 1;
    /// Shown on the key of the page in view.
    Ref<Image> SelectionImage;
    Ref<Label> PageNumberText;

    void Describe(Fields& fields) override {
        fields("PageNumber", PageNumber);
        fields("SelectionImage", SelectionImage);
        fields("PageNumberText", PageNumberText);
    }

    /// Marks the key as the page in view, or not.
    void Select(bool isSelected, const Color& selectedColor, const Color& defaultColor) const;
};
