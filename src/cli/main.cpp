#include "cli/cli.h"

#include <QGuiApplication>
#include <QHashSeed>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// The program's own messages are one line each on stderr; the toolkit's notes about the session
// (no runtime folder, no display) are not the user's business. Its critical errors still show.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << "lexorin-cli: " << message.toStdString() << '\n';
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    qInstallMessageHandler(QuietQtMessages);
    // The same command gives the same bytes: the PDF writer lists its fonts in the order of a hash,
    // which a per-run seed would shuffle. (The inputs are the user's own files: no flooding to fear.)
    QHashSeed::setDeterministicGlobalSeed();

    // Pages and pictures need the font system of a GUI application, but never a screen.
    std::unique_ptr<QGuiApplication> app;
    if (!args.empty() && (args[0] == "render" || args[0] == "export" || args[0] == "print" || args[0] == "pack")) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Only the program's name goes to the toolkit: the user's arguments are ours alone, so a
        // file named like a toolkit option ("-platform") is never taken as one.
        static int toolkitArgc = 1;
        static char* toolkitArgv[] = {argv[0], nullptr};
        app = std::make_unique<QGuiApplication>(toolkitArgc, toolkitArgv);
    }

    return lexorin::cli::Run(args, lexorin::cli::RegistryEnvironment(), std::cout, std::cerr);
}
