/*
 * Hands the registry the component types of the interface, for layout, drawing and input.
 * TreeBuilder fails on a name the registry does not find, so a new type must be registered before
 * a description can use it.
 */
#include "engine/ui/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Element.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SceneLabel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TouchControl.h"

void RegisterInterfaceComponents(ComponentRegistry& registry) {
    registry.Add<Canvas, Column, Element, Grid, Mask, Row>();
    registry.Add<CameraView, Image, Label, SceneLabel>();
    registry.Add<Button, Joystick, Slider, TextField, Touchpad>();
}
