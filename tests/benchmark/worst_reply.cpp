// Times the computer's worst reply, eight passes over code.dat, beside eight plain block reads of the same file.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/trainer.h"

namespace zulvara {
namespace {

// A ring in cell 1 leaves eight free cells, and each reply tried costs one pass: seven rejected
// ones and the accepted one.
constexpr int Passes = 8;

// The first seven replies to a ring in cell 1, and the eighth.
const std::vector<std::string> Rejected{Key("OX. ... ..."), Key("O.X ... ..."), Key("O.. X.. ..."), Key("O.. .X. ..."),
                                        Key("O.. ..X ..."), Key("O.. ... X.."), Key("O.. ... .X.")};
const std::string Accepted = Key("O.. ... ..X");

// Repeats the keys and ends with the rejected replies, so that every pass has to go to the end of the file.
void WriteWorstFile(const std::filesystem::path& path, std::vector<std::string> keys, std::size_t records) {
    // These keys must not occur among the filler. An early copy of a rejected key would end its
    // pass too soon, and a copy of the accepted key would have that reply rejected as well.
    std::erase_if(keys,
                  [](const std::string& key) { return key == Accepted || std::ranges::count(Rejected, key) > 0; });
    std::ofstream file{path, std::ios::binary};
    // Of 500'000 records, 499'993 are filler and the last seven are the rejected replies. There
    // must be at least seven records, and at least one key must be left to repeat.
    for (std::size_t i = 0; i < records - Rejected.size(); ++i) {
        file << KeyRecords({keys[i % keys.size()]});
    }
    file << KeyRecords(Rejected);
}

// The yardstick for the reply: the same number of passes over the same file, opened anew each
// time, with nothing done to the bytes.
void ReadPlainly(const std::filesystem::path& path) {
    std::string block(std::size_t{64} * 1024, '\0');
    for (int pass = 0; pass < Passes; ++pass) {
        std::ifstream file{path, std::ios::binary};
        // The last block is usually a short one. Its bytes are still read, but the stream then
        // reports failure, which ends the loop.
        while (file.read(block.data(), std::ssize(block))) {
        }
    }
}

double Milliseconds(const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}.count();
}

double Median(std::vector<double> times) {
    std::ranges::sort(times);
    // Of 21 times this is the eleventh, at index 10, so a few slow runs do not shift the result.
    // The list must not be empty.
    return times[times.size() / 2];
}

void Measure(HeadlessGame& game) {
    std::vector<double> replies;
    std::vector<double> reads;
    for (int run = 0; run < 21; ++run) {
        // Outside the timed part, so the click alone is measured.
        game.Play("");
        replies.push_back(Milliseconds([&] { game.Click("1"); }));
        reads.push_back(Milliseconds([&] { ReadPlainly(game.Rules.DataPath); }));
    }
    // A reply that settled on another cell would have ended its search earlier, and its time would
    // say nothing about the worst case.
    if (game.Rules.PositionKey != Accepted) {
        std::fputs("The reply was not the worst one.\n", stderr);
        std::exit(EXIT_FAILURE);
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Records are numbered from 1, so the first empty one is one more than their count. The peak
    // memory is that of the whole process so far, training and earlier measurements included.
    std::printf("%6ld records: reply %7.2f ms, plain reads %7.2f ms, ratio %.2f, peak memory %ld KiB\n",
                game.Rules.FirstEmptyRecord() - 1, Median(replies), Median(reads), Median(replies) / Median(reads),
                usage.ru_maxrss);
}

}  // namespace
}  // namespace zulvara

int main() {
    using namespace zulvara;

    const TemporaryFolder folder;
    HeadlessGame game{folder.AsProgramFolder()};
    Trainer{game}.PlayUntilUnbeatable();
    // Copied before the file is overwritten, because the files of both sizes are made from these
    // keys.
    const std::vector<std::string> trained = StoredKeys(folder.CodeDat());

    for (const std::size_t records : {trained.size(), std::size_t{500'000}}) {
        WriteWorstFile(folder.CodeDat(), trained, records);
        Measure(game);
    }
}
