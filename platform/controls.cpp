/*
 * Wraps the toolkit's widgets as the buttons, labels and pictures of a window. Each constructor
 * creates its widget and has Attach place it and register the control, and loading the window then
 * calls Reset to bring back the design. Clicks on buttons and pictures enter the program through
 * RunHandler.
 */
#include "platform/controls.h"

#include <algorithm>

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "platform/application.h"
#include "platform/toolkit.h"

namespace zulvara {
namespace {

// As on a button, a click is a press of the left mouse button that is released without leaving the widget.
class ClickableLabel final : public QLabel {
public:
    explicit ClickableLabel(const std::function<void()>& on_click) : on_click_(on_click) {}

private:
    // An ignored press would be passed on to the parent widget. The widget that takes the press
    // also gets the release, even one outside its area, hence the position check there.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (on_click_ && event->button() == Qt::LeftButton && rect().contains(event->pos())) {
            RunHandler(on_click_);
        }
    }

    // Refers to the public OnClick of an Image, so a handler assigned after construction is the
    // one that runs. Image declares OnClick before widget_, so the function outlives this label.
    const std::function<void()>& on_click_;
};

int FrameStyle(Frame frame) {
    switch (frame) {
        case Frame::Flat:
            return int{QFrame::Box} | QFrame::Plain;
        case Frame::Sunken:
            return int{QFrame::Panel} | QFrame::Sunken;
        case Frame::None:
            break;
    }
    return QFrame::NoFrame;
}

// The toolkit's stretching would blur a small picture. Enlarged by whole pixels first, it keeps its edges.
QImage EnlargedTowards(const QImage& image, QSize size) {
    // A picture of 32 by 32 in a label of 100 by 70 gets max(1, 3, 2) = 3 and becomes 96 by 96;
    // the label stretches it the rest of the way. The 1 keeps a picture larger than its label from
    // shrinking to nothing. Decode rejects null images, so no divisor is zero.
    const int factor = std::max({1, size.width() / image.width(), size.height() / image.height()});
    return image.scaled(image.size() * factor);
}

}  // namespace

void Control::Attach(QWidget& widget, Window& window, Place place) {
    // The control still owns its widget. As a member of a Window subclass it is destroyed before
    // the base class's widget, so the child has left its parent by the time the parent deletes its
    // children.
    widget.setParent(window.widget_.get());
    widget.setGeometry(place.left / TwipsPerPixel, place.top / TwipsPerPixel, place.width / TwipsPerPixel,
                       place.height / TwipsPerPixel);
    window.controls_.push_back(this);
}

Button::Button(Window& window, std::string_view caption, Place place) : widget_(std::make_unique<QPushButton>()) {
    Attach(*widget_, window, place);
    // A single ampersand would mark a shortcut letter and not be shown.
    widget_->setText(ToQString(caption).replace("&", "&&"));
    widget_->setAutoDefault(true);  // Enter presses the focused button, as Space does
    QObject::connect(widget_.get(), &QPushButton::clicked, [this] { RunHandler(OnClick); });
}

Button::~Button() = default;

void Button::Reset() {
    SetEnabled(true);
}

void Button::SetEnabled(bool enabled) {
    // The focus waits on the window. The toolkit would pass it to the next button, where a second Space would land.
    QWidget* const window = widget_->window();
    if (!enabled && window->focusWidget() == widget_.get()) {
        window->setFocus();
    }
    widget_->setEnabled(enabled);
    // If the window itself has the focus, no other control does. That is so after a focused button
    // was disabled and at the start of a load, when the first button to be reset takes it.
    if (enabled && window->focusWidget() == window) {
        widget_->setFocus();
    }
}

Label::Label(Window& window, std::string_view text, Place place, Align align, Frame frame, Lines lines)
    : design_text_(text), widget_(std::make_unique<QLabel>()) {
    Attach(*widget_, window, place);
    widget_->setTextFormat(Qt::PlainText);
    widget_->setAlignment((align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft) |
                          (lines == Lines::One ? Qt::AlignVCenter : Qt::AlignTop));
    widget_->setFrameStyle(FrameStyle(frame));
    widget_->setWordWrap(lines == Lines::Wrapped);
}

Label::~Label() = default;

void Label::Reset() {
    SetText(design_text_);
}

// Gives the text as shown: where a one-line label was given a line break, this returns a blank.
std::string Label::Text() const {
    return widget_->text().toStdString();
}

void Label::SetText(std::string_view text) {
    QString shown = ToQString(text);
    if (!widget_->wordWrap()) {
        shown.replace('\n', ' ');
    }
    widget_->setText(shown);
}

Image::Image(Window& window, Picture picture, Place place, Display display)
    : design_picture_(picture), widget_(std::make_unique<ClickableLabel>(OnClick)) {
    Attach(*widget_, window, place);
    widget_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    widget_->setScaledContents(display == Display::Stretched);
    widget_->setHidden(display == Display::Hidden);
}

Image::~Image() = default;

void Image::Reset() {
    SetPicture(design_picture_);
}

void Image::SetPicture(Picture picture) {
    if (picture == picture_) {
        return;
    }
    const QImage image = Decode(picture);
    const bool stretched = widget_->hasScaledContents();
    widget_->setPixmap(QPixmap::fromImage(stretched ? EnlargedTowards(image, widget_->size()) : image));
    // Set after decoding has succeeded, so that a failed call can be repeated and is not skipped
    // as already done.
    picture_ = picture;
}

}  // namespace zulvara
