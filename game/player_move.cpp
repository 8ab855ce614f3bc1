#include "game/rules.h"

namespace zulvara {

void Модуль1::PlayerMove(int cell) {
    if (!GameActive) {
        window_.RefuseMove("Нажми старт");
        return;
    }
    if (Board[cell] != Mark::Empty) {
        window_.RefuseMove("Сюда нельзя");
        return;
    }

    MoveHistory[MoveCount] = cell;
    Board[cell] = Mark::Ring;
    ++MoveCount;

    // On purpose, nothing tests for a win here: the computer answers a winning ring too, and that board is learned.
    ComputerMove();
    ++MoveCount;

    PositionKey = BuildPositionKey();
    ShowBoard();
}

}  // namespace zulvara
