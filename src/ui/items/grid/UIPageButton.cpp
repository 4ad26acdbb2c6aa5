/*
 * Shows a page key as current or not through its selection image and its text colour.
 */
#include "ui/items/grid/UIPageButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void UIPageButton::Select(bool isSelected, const Color& selectedColor, const Color& defaultColor) const {
    SelectionImage->GetNode().SetActive(isSelected);
    PageNumberText->TextColor = isSelected ? selectedColor : defaultColor;
}
