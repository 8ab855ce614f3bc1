#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <gmock/gmock.h>

#include "game/main_window.h"
#include "platform/application.h"
#include "tests/support/counting_source.h"
#include "tests/support/files.h"

namespace zulvara {

struct Box {
    QMessageBox::Icon icon;
    std::string title;
    std::string text;

    bool operator==(const Box&) const = default;
    friend void PrintTo(const Box& box, std::ostream* out) {
        *out << box.icon << " [" << box.title << "] " << box.text;
    }
};

/// The whole program on a screen in memory, used as a player uses it. Every message box is noted, then closed.
class DesktopTest : public QObject, public testing::Test {
protected:
    static constexpr const char* MainTitle = "Зульвара     v 3.0.2";
    static constexpr const char* HelpTitle = "Справка";
    static constexpr const char* RecordsTitle = "Таблица рекордов";

    DesktopTest();

    void Launch();

    /// Nothing while the program runs on.
    static std::optional<int> ExitStatus();

    /// The program has ended with a non-zero status, and its one failure report was the last box and had this text.
    void ExpectFailureReport(const std::string& text) const;

    static bool IsShown(const char* title);

    /// Throws if the window is not on the screen.
    static QWidget& Shown(const char* title);
    static bool IsCentred(const char* title);
    static QPushButton& ButtonOf(const char* title, const char* caption);

    /// The text of the label at this pixel.
    static std::string TextAt(const char* title, int x, int y);
    static std::string Skill() { return TextAt(MainTitle, 500, 310); }
    static std::string Points() { return TextAt(MainTitle, 500, 380); }

    /// The board as the pixels show it, written as "OX. .O. ..X".
    static std::string PaintedBoard();

    static void Press(const char* caption, const char* title = MainTitle);
    static void ClickCells(std::string_view cells);
    static void ClickCloseBox(const char* title);

    TemporaryFolder folder;
    CountingSource source;
    std::vector<Box> boxes;
    std::function<void()> while_box_is_open;

private:
    bool eventFilter(QObject* object, QEvent* event) override;

    std::optional<Application> application_;
    std::optional<Form1> main_window_;
};

}  // namespace zulvara
