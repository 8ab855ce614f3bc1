#pragma once

#include <filesystem>
#include <functional>
#include <memory>

class QApplication;

namespace zulvara {

/// The running program. There is one, and it outlives every window.
class Application {
public:
    Application();
    ~Application();

    /// Runs the start-up procedure as a handler, then waits for events until the program ends. Gives the exit status.
    static int Run(const std::function<void()>& start_up);

private:
    std::unique_ptr<QApplication> toolkit_;
};

/// The one way in which the program's own code is entered. If the handler throws, the player gets the failure report
/// and the program ends with a non-zero status; the exception never reaches the toolkit.
void RunHandler(const std::function<void()>& handler);

/// Ends the program with status 0 when the running handler returns. No other handler runs, not even an unload step.
void EndProgram();

std::filesystem::path ExecutablePath();

struct Version {
    int major;
    int minor;
    int revision;
};

Version ProgramVersion();

}  // namespace zulvara
