/*
 * Builds the score code and the message that presents it. Both groups of random digits come from a
 * generator requested separately, and a missing one throws, so no partial code is returned.
 */
#include "game/score_code.h"

#include <stdexcept>

namespace zulvara {
namespace {

std::string DrawDigits(CodeNumberSource& source) {
    const std::unique_ptr<NumberGenerator> generator = source.Generator();
    if (!generator) {
        throw std::runtime_error{"Не удалось получить число для кода."};
    }
    return std::to_string(generator->Draw(111, 999));
}

}  // namespace

std::string BuildScoreCode(std::int64_t points, CodeNumberSource& source) {
    std::string code = "pw7";
    code += DrawDigits(source);
    // 15 points give 48286, and a score of -2 gives 48269. The sum is not padded, so its length
    // can vary between the six characters before it and the three after it.
    code += std::to_string(points + ScoreAddend);
    code += DrawDigits(source);
    return code;
}

// The spelling and the blanks are the game's own, and stay.
std::string BuildScorePrompt(std::int64_t points, std::string_view code) {
    std::string prompt;
    prompt += "Вы набрали " + std::to_string(points) + " очков. Если хотите вписаться к таблицу рекордов то:\r\n";
    prompt += "\r\n";
    prompt += "1. Отправте по  email следующий код   " + std::string{code} + "\r\n";
    prompt += "2. Напишите ваше имя или псевдоним\r\n";
    prompt += "3. Сделай пометку mibzo7\r\n";
    prompt += "\r\n";
    return prompt;
}

}  // namespace zulvara
