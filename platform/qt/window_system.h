#pragma once

#include <array>
#include <optional>
#include <string>

#include <QApplication>

namespace velkan {

// Qt, started the way both programs want it. The command line is the program's own, so Qt never
// sees it. Where there is no display to connect to, the program says so and ends with status 1.
class WindowSystem {
public:
    explicit WindowSystem(std::string programName);

private:
    std::string name_;
    int argc_ = 1;
    std::array<char*, 2> argv_;
    std::optional<QApplication> application_;
};

}  // namespace velkan
