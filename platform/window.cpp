#include "platform/window.h"

#include <functional>
#include <utility>

#include <QCloseEvent>
#include <QIcon>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/toolkit.h"

namespace zulvara {
namespace {

// Never closes by itself: some window managers offer a close box whatever the window has asked for.
class WindowWidget final : public QWidget {
public:
    WindowWidget(Qt::WindowFlags flags, std::function<void()> on_close)
        : QWidget(nullptr, flags), on_close_(std::move(on_close)) {}

private:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        RunHandler(on_close_);
    }

    std::function<void()> on_close_;
};

Qt::WindowFlags TitleBar(CloseBox close_box) {
    const Qt::WindowFlags title = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    const Qt::WindowFlags buttons = Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    return close_box == CloseBox::None ? title : title | buttons;
}

}  // namespace

Window::Window(const WindowDesign& design)
    : design_(design),
      widget_(std::make_unique<WindowWidget>(TitleBar(design.close_box), [this] { CloseBoxClicked(); })) {
    widget_->setFixedSize(design.client_size.width / TwipsPerPixel, design.client_size.height / TwipsPerPixel);
}

Window::~Window() = default;

void Window::Show() {
    if (!loaded_) {
        Load();
    } else if (widget_->isHidden()) {
        // Hide left the frame's corner in the geometry. Only an existing native window can be told that it is one.
        widget_->createWinId();
        QWindow* const native = widget_->windowHandle();
        native->setFramePosition(widget_->geometry().topLeft());
        widget_->setGeometry(native->geometry());  // or showing would undo it where the frame is known at once
    }
    widget_->showNormal();
    widget_->raise();
    widget_->activateWindow();
}

// Window managers disagree about a native window that is withdrawn and shown again: they shift it by its frame, keep
// it where it was, or lose it. So it is destroyed, and every showing is a first one. Its place is kept as the corner of
// the frame, because several of them take any place that is asked for to mean that.
void Window::Hide() {
    if (widget_->isHidden()) {
        return;
    }
    QWindow* const native = widget_->windowHandle();
    const QPoint corner = native->framePosition();
    widget_->hide();
    native->destroy();
    widget_->setGeometry({corner, widget_->size()});
}

void Window::Unload() {
    std::int16_t cancel = 0;
    Form_Unload(cancel);
    if (cancel == 0) {
        Hide();
        loaded_ = false;
    }
}

void Window::SetTitle(std::string_view title) {
    widget_->setWindowTitle(ToQString(title));
}

void Window::ShowMessage(std::string_view text, MessageIcon icon, std::string_view title) {
    widget_->repaint();
    ShowMessageBox(widget_.get(), text, icon, title);
}

void Window::Load() {
    SetTitle(design_.title);
    widget_->setWindowIcon(QPixmap::fromImage(Decode(design_.icon)));

    // The keyboard focus is on the window itself until the first enabled button takes it.
    widget_->setFocus();
    for (Control* control : controls_) {
        control->Reset();
    }

    QRect client_area = widget_->rect();
    client_area.moveCenter(widget_->screen()->geometry().center());
    widget_->setGeometry(client_area);

    loaded_ = true;
    Form_Load();
}

void Window::CloseBoxClicked() {
    if (design_.close_box == CloseBox::None) {
        return;
    }
    Unload();
    if (!loaded_ && design_.close_box == CloseBox::EndsProgram) {
        EndProgram();
    }
}

}  // namespace zulvara
