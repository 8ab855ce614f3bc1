#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/picture.h"
#include "platform/twips.h"
#include "platform/window.h"

class QLabel;
class QPushButton;
class QWidget;

namespace zulvara {

/// A member of a window. It is constructed with its design, to which it returns whenever the window is loaded.
///
/// All text is UTF-8 and is shown letter for letter: there is no markup and no shortcut sign.
class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    virtual void Reset() = 0;

protected:
    Control() = default;

    void Attach(QWidget& widget, Window& window, Place place);
};

/// The Tab key visits buttons in the order in which they are declared.
class Button final : public Control {
public:
    Button(Window& window, std::string_view caption, Place place);
    ~Button() override;

    void Reset() override;

    /// A button that is disabled while it has the keyboard focus passes it to no other button, and takes it back when
    /// it is enabled again, unless the player has moved it since.
    void SetEnabled(bool enabled);

    std::function<void()> OnClick;

private:
    std::unique_ptr<QPushButton> widget_;
};

enum class Align { Left, Centre };
enum class Frame { None, Flat, Sunken };
enum class Lines { One, Wrapped };

/// Text on the window's background. It never grows: what does not fit is cut off.
class Label final : public Control {
public:
    Label(Window& window, std::string_view text, Place place, Align align, Frame frame = Frame::None,
          Lines lines = Lines::One);
    ~Label() override;

    void Reset() override;

    std::string Text() const;

    /// A label of one line shows a line break as a blank.
    void SetText(std::string_view text);

private:
    std::string design_text_;
    std::unique_ptr<QLabel> widget_;
};

enum class Display { Unscaled, Stretched, Hidden };

/// A picture. It can be clicked, but never takes the keyboard focus.
class Image final : public Control {
public:
    Image(Window& window, Picture picture, Place place, Display display = Display::Unscaled);
    ~Image() override;

    void Reset() override;

    Picture CurrentPicture() const { return picture_; }
    void SetPicture(Picture picture);

    std::function<void()> OnClick;

private:
    Picture design_picture_;
    Picture picture_;
    std::unique_ptr<QLabel> widget_;
};

}  // namespace zulvara
