#include "game/rules.h"

namespace zulvara {

void Модуль1::ComputerMove() {
    // Elimination is all that the computer knows. It looks at no line, so it overlooks its own wins, on purpose.
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (Board[cell] != Mark::Empty) {
            continue;
        }
        Board[cell] = Mark::Cross;
        MoveHistory[MoveCount] = cell;
        if (!IsLosingPosition(BuildPositionKey())) {
            return;
        }
        Board[cell] = Mark::Empty;
    }

    // After the fifth ring there was no cell to try, and that is no reason to give up.
    if (MoveCount < CellCount) {
        GiveUp();
    }
}

// Every reply loses, so the mistake was the previous cross: the position before the player's last ring is learned.
// On purpose, the player earns no point, the ring stays painted, and the skill on show waits for the next Start.
void Модуль1::GiveUp() {
    ShowBoard();

    // If the last ring made a line, the end test has restarted the game: the move count is 1 and the board is empty.
    Board[MoveHistory[MoveCount]] = Mark::Empty;
    if (MoveCount > 1) {
        Board[MoveHistory[MoveCount - 1]] = Mark::Empty;
    }
    PositionKey = BuildPositionKey();

    if (GameActive) {
        RecordLosingPosition();
        window_.AnnounceEnd("Сдаюсь !!!");
        EndGame();
    }
}

}  // namespace zulvara
