/*
 * Drives the program's window with mouse and key events and checks what a player would see:
 * painted board, skill, points, message boxes and exit status. Tests begin with Launch, since the
 * other helpers look for a window that is already on the screen. Message boxes close by themselves
 * after running while_box_is_open, so that callback has to be set before the click that opens the
 * box.
 */
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "tests/support/desktop.h"

namespace zulvara {
namespace {

using testing::ElementsAre;
using MainWindowTest = DesktopTest;

constexpr const char* Blank = "... ... ...";

// Gives an empty string both when nothing has the focus and when the focused widget is no button.
std::string FocusedCaption() {
    const auto* const button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    return button != nullptr ? button->text().toStdString() : "";
}

TEST_F(MainWindowTest, StartsBlankAndWaitsForStart) {
    Launch();
    EXPECT_TRUE(IsCentred(MainTitle));
    EXPECT_EQ(Shown(MainTitle).minimumSize(), QSize(586, 443));
    EXPECT_EQ(Shown(MainTitle).maximumSize(), QSize(586, 443));
    EXPECT_EQ(PaintedBoard(), Blank);
    EXPECT_EQ(Skill(), "1");
    EXPECT_EQ(Points(), "0");
    EXPECT_EQ(ReadFile(folder.CodeDat()), "");
    for (const QLabel* label : Shown(MainTitle).findChildren<QLabel*>()) {
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << label->text().toStdString();
    }

    // Neither the right button nor a press that is released outside its cell is a click.
    QWindow* const window = Shown(MainTitle).windowHandle();
    QTest::mouseClick(window, Qt::RightButton, {}, {50, 50});
    // The press is in cell 1, whose centre is at x 78, and the release is in cell 2, centred at x
    // 222. A click that counted would open a box of its own before the start, so the single box
    // expected below proves that neither did.
    QTest::mousePress(window, Qt::LeftButton, {}, {50, 50});
    QTest::mouseRelease(window, Qt::LeftButton, {}, {200, 50});

    ClickCells("5");
    EXPECT_THAT(boxes, ElementsAre(Box{QMessageBox::Critical, "Ошибка хода", "Нажми старт"}));
}

TEST_F(MainWindowTest, AWinReloadsTheWindowFromInsideTheClick) {
    Launch();
    Press("Старт");
    EXPECT_FALSE(ButtonOf(MainTitle, "Старт").isEnabled());
    // Moved off centre so that the later IsCentred check can pass only if the reload has placed
    // the window anew.
    Shown(MainTitle).move(5, 5);
    // Drops the "create" noted during Launch, which leaves only the calls of the reload.
    source.Calls.clear();

    // The box opens with the final board still painted and the point not yet added; both change
    // only after it closes.
    while_box_is_open = [&] {
        EXPECT_EQ(PaintedBoard(), "OXO XOX OX.");
        EXPECT_EQ(Points(), "0");
    };
    ClickCells("1357");

    EXPECT_THAT(boxes, ElementsAre(Box{QMessageBox::Information, "Конец игры", "Ты выиграл"}));
    EXPECT_THAT(source.Calls, ElementsAre("release", "create"));
    EXPECT_TRUE(IsCentred(MainTitle));
    EXPECT_EQ(PaintedBoard(), Blank);
    EXPECT_EQ(Skill(), "2");
    EXPECT_EQ(Points(), "1");
    EXPECT_TRUE(ButtonOf(MainTitle, "Старт").isEnabled());
    EXPECT_EQ(ExitStatus(), std::nullopt);
}

TEST_F(MainWindowTest, ASecondSpaceOnStartPressesNoOtherButton) {
    Launch();
    const auto type = [](Qt::Key key) {
        QTest::keyClick(Shown(MainTitle).windowHandle(), key);
        QApplication::processEvents();
        return FocusedCaption();
    };
    for (const char* next : {"Выход", "Получить код", "Помощь", "Таблица рекордов", "Старт"}) {
        EXPECT_EQ(type(Qt::Key_Tab), next);
    }

    type(Qt::Key_Space);
    EXPECT_FALSE(ButtonOf(MainTitle, "Старт").isEnabled());
    // Start is disabled by the first space and no button takes over the focus, so the second space
    // has nothing to press.
    EXPECT_EQ(type(Qt::Key_Space), "");
    EXPECT_EQ(type(Qt::Key_Tab), "Выход");
    EXPECT_EQ(ExitStatus(), std::nullopt);
}

TEST_F(MainWindowTest, ABoxBlocksEveryWindow) {
    Launch();
    Press("Помощь");
    // Had either press got through, the help window would be gone or the program would have an
    // exit status.
    while_box_is_open = [] {
        Press("ОК", HelpTitle);
        Press("Выход");
    };
    ClickCells("1");
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_TRUE(IsShown(HelpTitle));
    EXPECT_EQ(ExitStatus(), std::nullopt);
}

TEST_F(MainWindowTest, ExitSkipsTheUnloadStep) {
    Launch();
    Press("Таблица рекордов");
    Press("Выход");
    EXPECT_EQ(ExitStatus(), 0);
    // The main window object still exists here, so a "release" could come only from an unload
    // step, as it does in the close box test.
    EXPECT_THAT(source.Calls, ElementsAre("create"));
}

TEST_F(MainWindowTest, TheCloseBoxUnloadsAndEndsTheProgram) {
    Launch();
    Press("Таблица рекордов");
    ClickCloseBox(MainTitle);
    EXPECT_EQ(ExitStatus(), 0);
    EXPECT_THAT(source.Calls, ElementsAre("create", "release"));
}

}  // namespace
}  // namespace zulvara
