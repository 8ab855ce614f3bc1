#include "platform/application.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>

#include <QApplication>
#include <QFont>
#include <QPixmapCache>

#include "platform/toolkit.h"

namespace zulvara {
namespace {

// Set from the moment when the program is ending.
std::optional<int> exit_status;

void EndWith(int status) {
    exit_status = status;
    // Unlike quit(), this asks no window for its consent.
    QCoreApplication::exit(status);
}

void ReportFailure(const std::string& what) {
    ShowMessageBox(nullptr, what + "\n\nИгра будет закрыта.", MessageIcon::Error, "Ошибка");
    EndWith(EXIT_FAILURE);
}

// The toolkit would abort on a fatal error, such as having no display on which to show a report.
void PrintToolkitMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    std::cerr << message.toStdString() << '\n';
    if (type == QtFatalMsg) {
        std::_Exit(EXIT_FAILURE);
    }
}

std::unique_ptr<QApplication> StartToolkit() {
    // The game has no command line, so the toolkit gets none either. It keeps referring to these.
    static std::string name = "zulvara";
    static std::array<char*, 2> arguments{name.data(), nullptr};
    static int argument_count = 1;

    qInstallMessageHandler(PrintToolkitMessage);
    return std::make_unique<QApplication>(argument_count, arguments.data());
}

// The layouts leave no room for a larger font. The two families have the same metrics.
QFont DefaultFont() {
    QFont font{QStringList{"Liberation Sans", "Arial"}};
    font.setPixelSize(11);
    return font;
}

}  // namespace

Application::Application() : toolkit_(StartToolkit()) {
    exit_status.reset();
    QApplication::setFont(DefaultFont());

    // The toolkit's cache would keep a copy of the icon of every message box, and wake the program up to sweep them.
    QPixmapCache::setCacheLimit(0);

    // Start hides what may be the only window.
    QApplication::setQuitOnLastWindowClosed(false);

#ifdef SIGXFSZ
    // A write beyond a file-size limit must fail like any other, not kill the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

Application::~Application() = default;

int Application::Run(const std::function<void()>& start_up) {
    RunHandler(start_up);
    return exit_status ? *exit_status : QApplication::exec();
}

void RunHandler(const std::function<void()>& handler) {
    // The event loop still delivers the clicks that were waiting when the program ended.
    if (exit_status) {
        return;
    }
    try {
        handler();
    } catch (const std::exception& failure) {
        ReportFailure(failure.what());
    } catch (...) {
        ReportFailure("Неизвестная ошибка.");
    }
}

void EndProgram() {
    EndWith(EXIT_SUCCESS);
}

std::filesystem::path ExecutablePath() {
    // The toolkit loses a path that is not UTF-8, so the system is asked directly where it can be.
    std::error_code unavailable;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", unavailable);
    if (unavailable) {
        path = QCoreApplication::applicationFilePath().toStdU16String();
    }
    return path;
}

Version ProgramVersion() {
    return {ZULVARA_VERSION_MAJOR, ZULVARA_VERSION_MINOR, ZULVARA_VERSION_REVISION};
}

}  // namespace zulvara
