/*
 * Starts the programs as a shell would and collects their exit status and output. The constructor
 * copies the executables beside the files that the rig has already put in the program folder.
 * MakeWas composes a command for that copy, Start launches a command without waiting, and Execute
 * also passes the input, waits for the end and gathers the result.
 */
#pragma once

#include <QProcess>

#include "tests/support/rig.h"

namespace velkan::test {

struct Outcome {
    int status;  // -1 after a crash.
    std::string out, err;
};

// The real programs, copied to a folder of their own, with settings of their own and no display.
// They run in the output folder.
struct Installed : Rig {
    Installed() {
        for (const char* name : {"Velkan", "Kalvor"}) {
            std::filesystem::copy_file(std::filesystem::path(VELKAN_BIN_DIR) / name, home / name);
        }
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        // An inherited choice such as "offscreen" would let a window open without a display.
        environment.remove("QT_QPA_PLATFORM");
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString(home.Path()));
    }

    void Start(QProcess& process, const Strings& command) const {
        QStringList arguments;
        for (const std::string& word : command) arguments << QString::fromStdString(word);
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(QString::fromStdString(out.Path()));
        // The first word is the program, so a command must not be empty.
        const QString program = arguments.takeFirst();
        process.start(program, arguments);
    }

    Outcome Execute(const Strings& command, const std::string& input = "") const {
        QProcess process;
        Start(process, command);
        process.write(input.c_str());
        process.closeWriteChannel();
        // The wait ends after Qt's default of 30 seconds; that, or a program that does not start,
        // also gives -1.
        const bool exited =
            process.waitForFinished() && process.exitStatus() == QProcess::NormalExit;
        return {exited ? process.exitCode() : -1, process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }

    Strings MakeWas(const std::string& level, const std::string& was = "set.was") const {
        return {home / "Velkan", "/makewas", level, "/export", was};
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

}  // namespace velkan::test
