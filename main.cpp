/*
 * Creates the toolkit before the window that needs it, then runs the rules' start-up.
 */
#include "common/program_folder.h"
#include "game/main_window.h"
#include "platform/application.h"

int main() {
    using namespace zulvara;

    const Application application;
    Form1 main_window{ProgramFolder{ExecutablePath()}};
    return Application::Run([&] { main_window.Rules().Main(); });
}
