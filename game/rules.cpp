/*
 * Starts the program and each new game, and turns the game's state into text. Main leaves play
 * switched off; BeginGame, which Start runs, switches it on.
 */
#include "game/rules.h"

#include <utility>

namespace zulvara {
namespace {

constexpr std::string_view DataFileName = "code.dat";

}  // namespace

Модуль1::Модуль1(GameWindow& window, ProgramFolder folder) : window_(window), folder_(std::move(folder)) {}

void Модуль1::Main() {
    Board = {};
    DataPath = folder_.PathOf(DataFileName);
    MoveCount = 1;
    GameActive = false;
    window_.Open();
    window_.ShowSkill(std::to_string(FirstEmptyRecord()));
    Score = 0;
    window_.ShowScore(ScoreText());
}

void Модуль1::BeginGame() {
    GameActive = true;
    window_.EnableStart(false);
    Board = {};
    MoveCount = 1;
    // Needs the cleared board and count above, or it would announce the finished game again.
    ShowBoard();
    DataPath = folder_.PathOf(DataFileName);
    window_.ShowSkill(std::to_string(FirstEmptyRecord()));
    window_.ShowScore(ScoreText());
}

std::string Модуль1::BuildPositionKey() const {
    std::string key;
    // A ring in cell 1 and a cross in cell 5 give 110203042506070809.
    for (int cell = 1; cell <= CellCount; ++cell) {
        key += std::to_string(static_cast<int>(Board[cell]));
        key += std::to_string(cell);
    }
    return key;
}

std::string Модуль1::ScoreText() const {
    return Score ? std::to_string(*Score) : "";
}

}  // namespace zulvara
