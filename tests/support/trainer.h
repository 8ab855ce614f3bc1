#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/support/headless_game.h"

namespace zulvara {

/// A player who tries every game in dictionary order of the clicks, and begins again whenever the computer has lost.
class Trainer {
public:
    struct Defeat {
        std::string clicks;
        std::string outcome;
        bool inside_give_up;
    };

    explicit Trainer(HeadlessGame& game) : game_(game) {}

    void PlayUntilUnbeatable() {
        // A computer that learns nothing from a defeat must fail the test, not hang it.
        constexpr std::size_t Patience = 2000;
        while (Defeats.size() < Patience && FindDefeat("")) {
        }
    }

    std::vector<Defeat> Defeats;
    std::map<std::string, int> OtherOutcomes;

private:
    // Only a defeat changes code.dat, so the search can try its games on the real file.
    bool FindDefeat(const std::string& clicks) {  // NOLINT(misc-no-recursion): a game is five clicks at most
        if (clicks < resume_at_ && !resume_at_.starts_with(clicks)) {
            return false;
        }
        game_.Play(clicks);
        if (game_.Boxes.empty()) {
            const auto board = game_.Rules.Board;
            for (int cell = 1; cell <= CellCount; ++cell) {
                if (board[cell] == Mark::Empty && FindDefeat(clicks + std::to_string(cell))) {
                    return true;
                }
            }
        } else if (const std::string outcome = game_.Boxes.back(); outcome == "Ты выиграл" || outcome == "Сдаюсь !!!") {
            Defeats.push_back({clicks, outcome, game_.Rules.MoveCount == 2});
            resume_at_ = clicks.substr(0, clicks.size() - 1);
            return true;
        } else {
            ++OtherOutcomes[outcome];
        }
        return false;
    }

    HeadlessGame& game_;

    // A defeat changes no reply before the one to its last click but one, so earlier games need no second try.
    std::string resume_at_;
};

}  // namespace zulvara
