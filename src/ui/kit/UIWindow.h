#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"

class Image;

/// The base of every window. It hides its opener's canvas, counts itself in UIGlobalContext, and destroys itself when
/// closed. An override of OnCreate, OnFirstFrame or OnDestroy calls this class's, usually first.
class UIWindow : public Component {
public:
    /// The opener's canvas, hidden while the window is open.
    Ref<Canvas> ParentCanvas;
    /// Dims what is behind. May be empty.
    Ref<Image> BackgroundImage;
    /// However it is closed, after the event of the key that closed it. Not when a change of scene takes it away.
    Event<> onClosed;

    /// Makes a window over `parent`, which may be null. The opener can go on wiring it until its first frame.
    template <class Window>
    static Window& Open(const Template<Window>& window, Canvas* parent) {
        Window& opened = window.Instantiate();
        opened.ParentCanvas = parent;
        return opened;
    }

    /// A window has been made and has not opened yet, or has closed and not gone yet. No key takes a press meanwhile.
    static bool IsAnyInTransit();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    /// The parent for the windows that this one opens.
    Canvas* ThisCanvas() const { return _thisCanvas; }

protected:
    /// Shows the parent canvas again, raises the event if there is one, and destroys the window. Acts once.
    template <class... Args>
    void Close(const Event<Args...>& closed, std::type_identity_t<Args>... payload) {
        if (!BeginClosing())
            return;
        closed.Raise(payload...);
        onClosed.Raise();
    }
    void Close() { Close(Event<>()); }
    /// The close sound, then Close.
    void CloseWithSound(const Event<>& closed);
    /// For the close handlers that designer data calls with or without the sound.
    void CloseWithSoundIf(bool playCloseSound, const Event<>& closed) {
        playCloseSound ? CloseWithSound(closed) : Close(closed);
    }

    virtual bool OpensSilently() const { return false; }

private:
    enum class State { Arriving, Open, Closing };

    bool BeginClosing();

    Ref<Canvas> _thisCanvas;
    State _state = State::Arriving;
    bool _isCounted = false;
};
