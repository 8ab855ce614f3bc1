/*
 * Checks that the help text fits its label and that the window remembers its place for as long as
 * it is merely hidden.
 */
#include <algorithm>

#include <QLabel>

#include "help/help_text.h"
#include "tests/support/desktop.h"

namespace zulvara {
namespace {

using HelpWindowTest = DesktopTest;

TEST_F(HelpWindowTest, ShowsAllOfTheText) {
    // The 120 leading spaces make this line very wide, so it serves below as the measure for the
    // label's width.
    const std::string last_line = std::string(120, ' ') + "Удачи !!!";
    EXPECT_EQ(std::ranges::count(HelpText(), '\n'), 21);
    EXPECT_THAT(HelpText(), testing::EndsWith("\r\n" + last_line + "\r\n\r\n"));

    Launch();
    Press("Помощь");
    const auto& label = dynamic_cast<QLabel&>(*Shown(HelpTitle).childAt(100, 200));
    // The text has Windows line ends, and the label is expected to hold it without the carriage
    // returns.
    EXPECT_EQ(label.text(), QString::fromStdString(HelpText()).remove('\r'));
    EXPECT_LE(label.fontMetrics().horizontalAdvance(QString::fromStdString(last_line)), label.width());

    // The two empty lines at the end need no room.
    EXPECT_LE(label.heightForWidth(label.width()) - 2 * label.fontMetrics().lineSpacing(), label.height());
}

TEST_F(HelpWindowTest, KeepsItsPlaceUntilTheCloseBoxUnloadsIt) {
    Launch();
    Press("Помощь");
    EXPECT_TRUE(IsCentred(HelpTitle));

    // Any place off centre will do, as long as a kept position can be told from a freshly centred
    // one.
    const QRect place = Shown(HelpTitle).geometry().translated(-50, 30);
    Shown(HelpTitle).setGeometry(place);
    Press("Старт");
    // This button only hides the window, so the next opening finds it where it was left. The close
    // box further down discards the place, and the window opens centred again.
    Press("ОК", HelpTitle);
    EXPECT_FALSE(IsShown(HelpTitle));
    Press("Помощь");
    EXPECT_EQ(Shown(HelpTitle).geometry(), place);

    ClickCloseBox(HelpTitle);
    EXPECT_FALSE(IsShown(HelpTitle));
    Press("Помощь");
    EXPECT_TRUE(IsCentred(HelpTitle));
    EXPECT_EQ(ExitStatus(), std::nullopt);
}

}  // namespace
}  // namespace zulvara
