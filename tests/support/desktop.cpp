/*
 * Runs the program on Qt's offscreen platform and gives tests the hands and eyes of a player.
 * Windows are found by their title, clicks are sent at pixel positions, and the board is read back
 * from a screenshot. Message boxes would block a test, so an event filter on the application notes
 * each one as it appears and has it accepted from inside its own event loop.
 */
#include "tests/support/desktop.h"

#include <algorithm>
#include <stdexcept>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace zulvara {
namespace {

QWidget* FindShown(const char* title) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == title) {
            return window;
        }
    }
    return nullptr;
}

// Cells are numbered 1 to 9 row by row. Cell 6 is in column 2 and row 1, counted from 0, so its
// centre is at x 78 + 288 = 366 and y 78 + 144 = 222.
QPoint CentreOfCell(int cell) {
    return {78 + 144 * ((cell - 1) % 3), 78 + 144 * ((cell - 1) / 3)};
}

}  // namespace

DesktopTest::DesktopTest() {
    // Qt chooses its platform while the application object is constructed, so this must come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application_.emplace();
    // A filter on the application object sees the events of all widgets, including boxes that do
    // not exist yet.
    qApp->installEventFilter(this);
}

void DesktopTest::Launch() {
    main_window_.emplace(folder.AsProgramFolder(), source.Factory());
    RunHandler([this] { main_window_->Rules().Main(); });
    QApplication::processEvents();
}

std::optional<int> DesktopTest::ExitStatus() {
    constexpr int StillRunning = 99;
    QTimer interruption;
    // Ends the event loop if the program has not done so itself. The marker 99 then becomes
    // nullopt, so a program that really ended with 99 would count as still running.
    QObject::connect(&interruption, &QTimer::timeout, [] { QApplication::exit(StillRunning); });
    interruption.start(0);
    const int status = Application::Run([] {});
    return status == StillRunning ? std::nullopt : std::optional{status};
}

void DesktopTest::ExpectFailureReport(const std::string& text) const {
    ASSERT_EQ(std::ranges::count(boxes, "Ошибка", &Box::title), 1);
    EXPECT_EQ(boxes.back(), (Box{QMessageBox::Critical, "Ошибка", text + "\n\nИгра будет закрыта."}));
    // A program that still runs gives nullopt, which does not match Optional, so this also proves
    // that it has ended.
    EXPECT_THAT(ExitStatus(), testing::Optional(testing::Ne(0)));
}

bool DesktopTest::IsShown(const char* title) {
    return FindShown(title) != nullptr;
}

QWidget& DesktopTest::Shown(const char* title) {
    QWidget* const window = FindShown(title);
    if (window == nullptr) {
        throw std::runtime_error{std::string{"not on the screen: "} + title};
    }
    return *window;
}

bool DesktopTest::IsCentred(const char* title) {
    const QWidget& window = Shown(title);
    return window.geometry().center() == window.screen()->geometry().center();
}

QPushButton& DesktopTest::ButtonOf(const char* title, const char* caption) {
    for (QPushButton* button : Shown(title).findChildren<QPushButton*>()) {
        if (button->text() == caption) {
            return *button;
        }
    }
    throw std::runtime_error{std::string{"no such button: "} + caption};
}

std::string DesktopTest::TextAt(const char* title, int x, int y) {
    const auto* const label = qobject_cast<QLabel*>(Shown(title).childAt(x, y));
    return label != nullptr ? label->text().toStdString() : "no label here";
}

std::string DesktopTest::PaintedBoard() {
    const QWidget& window = Shown(MainTitle);
    const QImage pixels = window.screen()->grabWindow(window.winId()).toImage();
    std::string board;
    for (int cell = 1; cell <= CellCount; ++cell) {
        // A cross is black at the centre of its cell. A ring is hollow there but black 38 pixels
        // to the right and down, so the second point is looked at only when the first is not
        // black.
        const auto is_black = [&](QPoint offset) {
            return pixels.pixelColor(CentreOfCell(cell) + offset) == Qt::black;
        };
        if (is_black({0, 0})) {
            board += 'X';
        } else {
            board += is_black({38, 38}) ? 'O' : '.';
        }
    }
    return board.substr(0, 3) + ' ' + board.substr(3, 3) + ' ' + board.substr(6);
}

void DesktopTest::Press(const char* caption, const char* title) {
    // The click goes to the native window rather than to the button, so an open modal box can
    // block it as it would for a player. A button's geometry is relative to its parent, so the
    // button has to be a direct child of the window.
    QTest::mouseClick(Shown(title).windowHandle(), Qt::LeftButton, {}, ButtonOf(title, caption).geometry().center());
    QApplication::processEvents();
}

void DesktopTest::ClickCells(std::string_view cells) {
    for (const char digit : cells) {
        QTest::mouseClick(Shown(MainTitle).windowHandle(), Qt::LeftButton, {}, CentreOfCell(digit - '0'));
        QApplication::processEvents();
    }
}

void DesktopTest::ClickCloseBox(const char* title) {
    Shown(title).close();
}

bool DesktopTest::eventFilter(QObject* object, QEvent* event) {
    auto* const box = qobject_cast<QMessageBox*>(object);
    if (box != nullptr && event->type() == QEvent::Show) {
        boxes.push_back({box->icon(), box->windowTitle().toStdString(), box->text().toStdString()});
        // The box is only being shown at this point and its event loop is not running yet. A zero
        // timer delays the callback and the accept until it is. As a child of the box, the timer
        // cannot outlive it.
        auto* const reader = new QTimer{box};
        connect(reader, &QTimer::timeout, [this, box] {
            if (while_box_is_open) {
                while_box_is_open();
            }
            box->accept();
        });
        reader->setSingleShot(true);
        reader->start(0);
    }
    // The event is only observed and goes on to the box.
    return false;
}

}  // namespace zulvara
