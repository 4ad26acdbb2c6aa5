#pragma once

#include "engine/scene/Component.h"

class Button;
class Canvas;
class Label;

/// The base of the plain dialogs, which only hide their parent: they are not counted, do not pause and are silent.
class PlainDialog : public Component {
public:
    Ref<Label> WindowText;
    Ref<::Canvas> ParentCanvas;
    Ref<::Canvas> Canvas;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    virtual void CloseWindow();
};

/// A plain dialog with a question.
class YesNoWindow : public PlainDialog {
public:
    Ref<Button> YesButton;
    Ref<Button> NoButton;

    void Describe(Fields& fields) override;
};

/// A plain dialog with a notice.
class InfoDialogWindow : public PlainDialog {
public:
    Ref<Button> OKButton;

    void Describe(Fields& fields) override;
};
