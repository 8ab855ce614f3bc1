/*
 * Repaints the marks and decides whether the game is over. A win or a loss runs Start from inside
 * the test, and Start calls ShowBoard again; by then the board is empty and the move count is 1,
 * so the inner test finds nothing and the nesting stops.
 */
#include <algorithm>
#include <array>

#include "game/rules.h"

namespace zulvara {
namespace {

constexpr int PointsForWin = 1;
constexpr int PenaltyForLoss = 2;

using Line = std::array<int, 3>;

// Rows, columns, diagonals.
constexpr std::array<Line, 8> Lines{
    {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7}, {2, 5, 8}, {3, 6, 9}, {1, 5, 9}, {3, 5, 7}}};

}  // namespace

void Модуль1::ShowBoard() {
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (Board[cell] != Mark::Empty) {
            window_.PaintCell(cell, Board[cell]);
        }
    }
    CheckGameEnd();
}

void Модуль1::CheckGameEnd() {
    // Rings come first: the reply to a winning ring may have completed a line of crosses as well.
    if (HasLine(Mark::Ring)) {
        window_.AnnounceEnd("Ты выиграл");
        // Learning and scoring come before Start, which clears the board and then shows the new
        // skill and points.
        RecordLosingPosition();
        Score.value() += PointsForWin;
        window_.Command1_Click();
        // Start has just made the game active and disabled its button. This undoes both, so play
        // waits for a click.
        EndGame();
    } else if (HasLine(Mark::Cross)) {
        window_.AnnounceEnd("Ты проиграл");
        Score.value() -= PenaltyForLoss;
        window_.Command1_Click();
        EndGame();
    } else if (MoveCount > CellCount) {
        // Each accepted click adds two to the count: 1, 3, 5, 7, 9, then 11 after the fifth ring.
        window_.AnnounceEnd("Ничья");
        EndGame();
    }
}

bool Модуль1::HasLine(Mark mark) const {
    return std::ranges::any_of(Lines, [&](const Line& line) {
        return std::ranges::all_of(line, [&](int cell) { return Board[cell] == mark; });
    });
}

void Модуль1::EndGame() {
    GameActive = false;
    window_.EnableStart(true);
}

}  // namespace zulvara
