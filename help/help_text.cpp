/*
 * Assembles the help text from a list of lines, joining the contact addresses in as it goes. The
 * addresses are constants, so the email address, which appears twice, is changed in one place.
 */
#include "help/help_text.h"

#include <vector>

namespace zulvara {
namespace {

// Where players reach the maker.
constexpr const char* EmailAddress = "zulvara@example.org";
constexpr const char* WebAddress = "https://example.org/zulvara";

}  // namespace

// The spelling and the blanks are the game's own, and stay.
std::string HelpText() {
    // A literal joined to another piece is first made a std::string, since two character pointers
    // cannot be added. The 120 blanks need round brackets: braces would make a string of two
    // characters.
    const std::vector<std::string> lines{
        std::string{"Предлогаем вам новую игру Зульвара. "} +
            "Это игра с компьютером который во время игры учится играть, тем самым накапливая умение.",
        "",
        "Правила игры точно такие же как и в обычном варианте этой игры",
        "",
        "Набор очков:",
        "",
        "Очки образуются по слудующей формуле: Умение компьютера + количество очков",
        "При нажатие кнопки 'Получить код' очки нужно будет зарабатывать заного",
        "",
        "Код:",
        "",
        "1. Код получают путем нажатия 'Получить код'",
        std::string{"2. Код вы можете отправить мне по email "} + EmailAddress,
        "3. Вы должны написать код, ваше имя и сделать пометку игра mibzo7",
        "",
        "Прочее:",
        "",
        std::string{"Мы находимся по адресу "} + WebAddress,
        std::string{"Нам можно писать по адресу "} + EmailAddress,
        std::string(120, ' ') + "Удачи !!!",
        "",
    };

    std::string text;
    for (const std::string& line : lines) {
        // The last entry is empty, so the text closes with a blank line.
        text += line + "\r\n";
    }
    return text;
}

}  // namespace zulvara
