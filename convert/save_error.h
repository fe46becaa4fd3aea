#pragma once

#include <stdexcept>
#include <string>

#include "platform/files.h"

namespace velkan {

// Ends a save with a message of its own, in place of the usual heading and cause.
class SaveRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What to tell the user of a failed save. A cause that names no file lies in the level.
inline std::string SaveErrorText(const std::string& heading, const std::exception& error,
                                 const std::string& levelTitle) {
    if (dynamic_cast<const SaveRefused*>(&error) != nullptr) return error.what();
    const bool namesFile = dynamic_cast<const FileError*>(&error) != nullptr;
    return heading + '\n' + (namesFile ? "" : levelTitle + ": ") + error.what();
}

}  // namespace velkan
