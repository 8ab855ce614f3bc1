#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/picture.h"
#include "platform/twips.h"

class QWidget;

namespace zulvara {

class Control;

enum class MessageIcon { Information, Error };

enum class CloseBox {
    None,  // and no other title-bar button either; a request to close is ignored
    UnloadsWindow,
    EndsProgram,
};

/// How a window looks each time it is loaded.
struct WindowDesign {
    std::string_view title;
    Size client_size;
    Picture icon;
    CloseBox close_box;
};

/// A top-level window of fixed size, without an owner. A subclass holds its controls as members.
///
/// Hiding and unloading destroy only the native window; the next load resets this object and its controls in place. So
/// a handler may unload and show the very window in which it runs, and go on using it.
class Window {
public:
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    /// Brings the window to the front, restored if it was minimised. One that is not loaded is loaded first: it is
    /// reset to its design, centred on the screen, and given to Form_Load.
    void Show();

    /// The window stays loaded, and comes back at the same place.
    void Hide();

    /// Runs Form_Unload and hides the window.
    void Unload();

protected:
    explicit Window(const WindowDesign& design);

    virtual void Form_Load() {}

    /// Setting `cancel` to anything but 0 keeps the window loaded.
    virtual void Form_Unload(std::int16_t& /*cancel*/) {}

    void SetTitle(std::string_view title);

    /// Shows a box with an OK button over the freshly painted window. It blocks all windows until it is closed.
    void ShowMessage(std::string_view text, MessageIcon icon, std::string_view title);

private:
    friend class Control;

    void Load();
    void CloseBoxClicked();

    WindowDesign design_;
    std::unique_ptr<QWidget> widget_;
    std::vector<Control*> controls_;
    bool loaded_ = false;
};

}  // namespace zulvara
